/*
 * Writes the running event's texts into the overlay and switches on the art objects that bear the
 * event's id as their name.
 */
#include "features/album/shuffle/CardsShuffleTutorialOverlay.h"

#include "app/strings/StringManager.h"
#include "engine/graphics/Text.h"
#include "features/album/shuffle/CardsShuffleManager.h"
#include "features/album/shuffle/CardsShuffleViews.h"
#include "profile/album/ProfileCardsShuffle.h"

#include <fmt/core.h>

namespace rummage {

void CardsShuffleTutorialOverlay::OnAnimate()
{
    const std::string event = CardsShuffleManager::entry().eventIdNonAnalyticsVal();
    // The string keys are built from a format passed in as a parameter, so fmt::runtime is needed:
    // fmt checks plain formats at compile time.
    const auto fill = [&](std::string_view child, std::string_view format) {
        Bind<Text>(child)->setText(StringManager::GetString(fmt::format(fmt::runtime(format), event)));
    };
    fill("TitleText", "cardsShuffle{}Title");
    fill("TutorialText01", "cardsShuffle{}TutorialOverlay01");
    fill("TutorialText03", "cardsShuffle{}TutorialOverlay03");
    fill("TutorialText04", "cardsShuffle{}TutorialOverlay04");
    for (Object* art : CardsShuffleViews::ObjectsNamed(object(), event))
        art->setActive(true);
}

} // namespace rummage
