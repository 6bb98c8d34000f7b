/*
 * Runs the completion overlay as a small state machine: Animate fills in the texts and plays "In",
 * a dismissal plays "Out", and an event in the clip then hides the object. Init has to come first,
 * as it finds the animator and subscribes to its clip events. Each way out ends in HIDDEN, where
 * the idle sound is cleared and the caller's callback runs.
 */
#include "features/events/pictures/picture/PictureEventCompletedOverlay.h"

#include "app/audio/SoundEffect.h"
#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/pointer/Input.h"
#include "engine/values/Checked.h"
#include "features/events/pictures/picture/PictureEventManager.h"

namespace rummage {

void PictureEventCompletedOverlay::Init()
{
    m_animator = object().Get<Animator>();
    m_animator->OnStringEvent.Subscribe(this, &PictureEventCompletedOverlay::OnClipEvent);
    for (Button* button : object().GetAllInChildren<Button>())
        button->OnClick.Subscribe(this, [this] {
            // Only the first tap counts: a second one during "Out" would start that clip over.
            if (m_state == State::ANIMATING)
                SetState(State::ANIMATING_OUT);
        });
    // A pause while it plays puts it away at once.
    Application::OnPause.Subscribe(this, [this](bool paused) {
        if (paused && m_state == State::ANIMATING)
            SetState(State::HIDDEN);
    });
    SetState(State::HIDDEN);
}

void PictureEventCompletedOverlay::Animate(Callback<> onFinished)
{
    PictureEventManager& pictures = PictureEventManager::instance();
    const std::string number = pictures.currentEventIdString();
    m_callback = std::move(onFinished);
    if (const PictureEventProperties* properties = pictures.properties())
        Bind<Image>("Illustration")->setPicture(properties->tutorialOverlayEventIconPath);
    Bind<Text>("TitleTextContainer01")->setText(StringManager::GetString("pictureEvent" + number + "StartPopupTitle"));
    Bind<Text>("TitleTextContainer02")
        ->setText(StringManager::GetString("pictureEvent" + number + "CompletedOverlayTitle"));
    // Whole days, cut down: 2.9 days left shows the counted text with 2, while 1.9 becomes 1 and
    // shows the "soon" text.
    const int days = TruncateToInt(pictures.timeRemaining().totalDays());
    Bind<Text>("InfoText")
        ->setText(days > 1 ? StringManager::FormatString("pictureEvent" + number + "CompletedOverlayInfo", days)
                           : StringManager::GetString("pictureEvent" + number + "CompletedOverlayInfoSoon"));
    SetState(State::ANIMATING);
}

void PictureEventCompletedOverlay::ClaimAndEnd(bool forceNoAnimation)
{
    // Without the animation the callback runs inside this call. Otherwise it waits for the "Out"
    // clip to report that it is ready.
    SetState(forceNoAnimation ? State::HIDDEN : State::ANIMATING_OUT);
}

void PictureEventCompletedOverlay::SetState(State state)
{
    m_state = state;
    switch (state) {
    case State::ANIMATING_OUT:
        m_animator->Play("Out");
        SoundEffect::Clear(m_idle);
        break;
    case State::ANIMATING:
        object().setActive(true);
        m_animator->Play("In");
        break;
    case State::HIDDEN:
        // A pause jumps here straight from ANIMATING, past the clearing in ANIMATING_OUT, so the
        // sound has to be cleared here as well.
        SoundEffect::Clear(m_idle);
        object().setActive(false);
        // The member is emptied before the call, so a callback runs once, and one that calls
        // Animate again can leave a new callback here without losing it.
        if (m_callback)
            std::exchange(m_callback, Callback<>())();
        break;
    }
}

void PictureEventCompletedOverlay::Update()
{
    if (m_state == State::ANIMATING && Input::TakeBack())
        SetState(State::ANIMATING_OUT);
}

void PictureEventCompletedOverlay::OnClipEvent(const std::string& event)
{
    // The idle sound is kept in m_idle so that SetState can end it. "readyToContinue" counts only
    // on the way out and is ignored in the other states.
    if (event == "soundIn")
        SoundEffectManager::Play("pictureEventCompleteOverlayIn");
    else if (event == "soundIdle")
        m_idle = SoundEffectManager::Play("pictureEventCompleteOverlayIdle");
    else if (event == "readyToContinue" && m_state == State::ANIMATING_OUT)
        SetState(State::HIDDEN);
}

} // namespace rummage
