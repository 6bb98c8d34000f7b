#include "features/events/common/EventScreen.h"

#include "ads/AdvertisingManager.h"
#include "app/windows/ScreenManager.h"
#include "app/windows/transitions/Fader.h"
#include "engine/scene/Time.h"
#include "engine/ui/pointer/Input.h"
#include "home/MainScreen.h"
#include "level/tutorials/TutorialOverlay.h"
#include "profile/Profile.h"

#include <memory>
#include <utility>

namespace rummage {
namespace {

constexpr float FADE_DURATION = 0.25f;
constexpr float TUTORIAL_DELAY = 0.5f;

} // namespace

void EventScreen::OnInit()
{
    m_tutorialOverlay = object().GetInChildren<TutorialOverlay>();
    m_tutorialOverlay->Init();
}

void EventScreen::OnShow(const Params&)
{
    Time::setTimeScale(1);
    m_state = State::INITIAL;
}

void EventScreen::Update()
{
    if (m_state == State::INITIAL) {
        m_state = State::ARRIVING;
        Fader::instance().FadeIn(FADE_DURATION, {this, &EventScreen::OnArrived});
        RefreshVisual();
    } else if (IsInputEnabled() && hasEnded()) {
        Leave(false);
    } else if (IsInputEnabled() && Input::TakeBack()) {
        OnButtonClicked("CloseButton");
    }
}

void EventScreen::BecomeIdle(bool explains)
{
    m_state = State::IDLE;
    if (!explains || std::exchange(showedTutorial(), true))
        return;
    Profile::Save();
    After(TUTORIAL_DELAY, [this] { ShowTutorialOverlay(); });
}

void EventScreen::ShowTutorialOverlay()
{
    if (m_state == State::IDLE && !m_tutorialOverlay->isActive())
        m_tutorialOverlay->Animate();
}

void EventScreen::PlayReward(std::string_view templateName, std::string_view partsName, std::vector<Reward> rewards,
    std::function<void(const std::vector<Reward>&)> claim, std::function<void()> onEnd)
{
    // An overlay that finds nothing to show ends without a claim, so its end claims too, once.
    const auto claimOnce = [rewards, claim = std::move(claim), isClaimed = std::make_shared<bool>()] {
        if (!std::exchange(*isClaimed, true))
            claim(rewards);
    };
    const Ref<RewardOverlay> overlay = RewardOverlay::Create(*Bind("RewardOverlayContainer"), templateName);
    const auto end = [overlay, claimOnce, onEnd = std::move(onEnd)] {
        overlay->object().Destroy();
        claimOnce();
        onEnd();
    };
    overlay->Animate(std::move(rewards),
        {.endCallback = {this, end},
            .showFeedback = false,
            .partsName = std::string(partsName),
            .onlyVisual = true,
            .afterClaimCallback = {this, claimOnce}});
}

bool EventScreen::IsInputEnabled() const
{
    return m_state == State::IDLE && Screen::IsInputEnabled() && !m_tutorialOverlay->isActive()
        && !AdvertisingManager::instance().fullScreenAdShowing();
}

void EventScreen::OnButtonClicked(const std::string& name)
{
    if (!IsInputEnabled())
        return;
    if (ownsButton(name)) {
        OnEventButtonClicked(name);
    } else if (name == "PlayButton" || name == "ContinueButton" || name == "CloseButton" || name == "ExitButton") {
        if (IsLeaving(name))
            Leave(name == "PlayButton");
    } else if (name == "InfoButton") {
        ShowTutorialOverlay();
    } else {
        OnEventButtonClicked(name);
    }
}

void EventScreen::Leave(bool didPressOnPlay)
{
    m_state = State::FADING_OUT;
    const auto goHome = [didPressOnPlay] {
        ScreenManager::instance().Close();
        ScreenManager::instance().SetScreen(MainScreen::NAME, {{"ShowPreGamePopup", didPressOnPlay}}, true);
    };
    Fader::instance().FadeOut(FADE_DURATION, {this, goHome});
    OnLeaving();
}

} // namespace rummage
