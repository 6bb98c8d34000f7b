/*
 * Fills the start popup from the running picture's number, its properties and the info flag, then
 * lets each of its three buttons record the start with the manager before closing. OnShow keeps
 * the flag because OnButtonClicked later passes it to Close.
 */
#include "features/events/pictures/picture/PictureEventStartPopup.h"

#include "app/strings/StringManager.h"
#include "app/strings/TextLocalization.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "features/events/common/Countdown.h"
#include "features/events/pictures/picture/PictureEventManager.h"

namespace rummage {

void PictureEventStartPopup::OnShow(const Params& params)
{
    PictureEventManager& pictures = PictureEventManager::instance();
    const std::string number = pictures.currentEventIdString();
    m_isInfo = params.Get<bool>("isInfo");
    Bind("TimerContainer")->setActive(!m_isInfo);
    Bind<TextLocalization>("InfoText")
        ->setStringID(
            m_isInfo ? "pictureEventStartPopupLockedBody" : "pictureEvent" + number + "StartPopupUnlockedBody");
    Bind<TextLocalization>("StartButton/Label")
        ->setStringID(m_isInfo ? "pictureEventStartPopupLockedButton" : "pictureEventStartPopupUnlockedButton");
    Bind<TextLocalization>("Title")->setStringID("pictureEvent" + number + "StartPopupWelcome");
    Bind<Text>("EventText")->setText(StringManager::GetString("pictureEvent" + number + "StartPopupLocation"));
    if (const PictureEventProperties* properties = pictures.properties())
        Bind<Image>("PictureEventImage")->setPicture(properties->currentStartPopupIllustration);
    // The lambda asks the manager anew at each call, so it holds no time that could go stale.
    Bind<Countdown>("TimerText")->Follow([] { return std::optional(PictureEventManager::instance().timeRemaining()); });
}

void PictureEventStartPopup::OnUpdate()
{
    ClickOnBackKey("CloseButton");
}

void PictureEventStartPopup::OnButtonClicked(const std::string& name)
{
    if (name != "CloseButton" && name != "DeclineButton" && name != "StartButton")
        return;
    // Reached in both forms and before Close, so the number of extra final chests is in the save
    // by the time the popup goes.
    PictureEventManager::instance().ApplyNewEventStarted();
    // The information form opens nothing; any button of the other leads on to the picture.
    Close(m_isInfo);
}

} // namespace rummage
