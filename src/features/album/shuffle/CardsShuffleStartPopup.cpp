/*
 * Fills the popup from the saved event, whose id picks the title and info strings, and hands the
 * time left to a countdown. Both buttons end in Close, whose argument tells a start (false) from a
 * cancel (true). The countdown running out and the back key take the path of the close button, so
 * there is one way to cancel.
 */
#include "features/album/shuffle/CardsShuffleStartPopup.h"

#include "app/strings/StringManager.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Text.h"
#include "features/album/shuffle/CardsShuffleManager.h"
#include "features/events/common/Countdown.h"
#include "profile/album/ProfileCardsShuffle.h"

#include <fmt/core.h>

namespace rummage {

void CardsShuffleStartPopup::OnShow(const Params&)
{
    const ProfileCardsShuffle& saved = CardsShuffleManager::entry();
    const std::string event = saved.eventIdNonAnalyticsVal();
    const std::string title = StringManager::GetString(fmt::format("cardsShuffle{}Title", event));
    Bind<Text>("TitleText01")->setText(title);
    Bind<Text>("TitleText02")->setText(title);
    Bind<Text>("InfoText")->setText(StringManager::GetString(fmt::format("cardsShuffle{}StartPopupInfo", event)));
    // Without such a picture the image keeps what it already shows.
    if (Pictures::Exists(saved.eventIllustrationPath))
        Bind<Image>("Illustration")->setPicture(saved.eventIllustrationPath);
    // The time left of the event, not of a cooldown.
    m_countdown = Bind<Countdown>("TimerText");
    m_countdown->Follow([] { return std::optional(CardsShuffleManager::instance().timeRemaining()); });
}

void CardsShuffleStartPopup::OnUpdate()
{
    // The return keeps the back key from clicking the same button again in this frame.
    if (m_countdown->hasRunOut())
        return OnClick("CloseButton");
    ClickOnBackKey("CloseButton");
}

void CardsShuffleStartPopup::OnButtonClicked(const std::string& name)
{
    if (name == "StartButton")
        Close(false);
    else if (name == "CloseButton")
        Close(true);
}

} // namespace rummage
