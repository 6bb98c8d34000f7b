/*
 * Shows this week's fruits and a live countdown, then closes with false for the start button and
 * true for the close button, the back key or a countdown that has run out.
 */
#include "features/events/orders/juicebar/JuiceBarStartPopup.h"

#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "features/events/common/Countdown.h"
#include "features/events/orders/juicebar/JuiceBarManager.h"
#include "profile/Profile.h"

#include <fmt/core.h>

namespace rummage {

void JuiceBarStartPopup::OnShow(const Params&)
{
    // Saved on opening rather than on an answer, so quitting with the popup still up counts as
    // having seen it.
    JuiceBarManager::entry().startPopupShown = true;
    Profile::Save();
    for (const JuiceBarFruit kind : JuiceBarManager::KINDS) {
        // A kind without a fruit is skipped, and its picture stays as it was.
        if (const VisualItemProperties* fruit = JuiceBarManager::instance().fruit(kind))
            Bind<Image>(fmt::format("Fruit0{}", static_cast<int>(kind)))->setPicture(fruit->screenIconPath);
    }
    // An introduction counting at nought would lead to a juice bar that has closed.
    Bind<Countdown>("TimerText")
        ->Follow([] { return std::optional(JuiceBarManager::instance().timeLeft()); }, [this] { Close(true); });
}

void JuiceBarStartPopup::OnUpdate()
{
    ClickOnBackKey("CloseButton");
}

void JuiceBarStartPopup::OnButtonClicked(const std::string& name)
{
    if (name == "StartButton")
        Close(false);
    else if (name == "CloseButton")
        Close(true);
}

} // namespace rummage
