/*
 * Carries an event's screen from fade-in to the way home. IsInputEnabled is the common gate: taps
 * and the automatic exit of an ended event both wait until the screen is idle and no tutorial or
 * full-screen ad covers it. Rewards play on an overlay of their own, whose claim is kept to a
 * single run.
 */
#include "features/events/common/EventScreen.h"

#include "ads/AdvertisingManager.h"
#include "engine/scene/Time.h"
#include "level/tutorials/TutorialOverlay.h"
#include "profile/Profile.h"

#include <memory>
#include <utility>

namespace rummage {
namespace {

constexpr float TUTORIAL_DELAY = 0.5f;

} // namespace

void EventScreen::OnInit()
{
    m_tutorialOverlay = object().GetInChildren<TutorialOverlay>();
    m_tutorialOverlay->Init();
}

void EventScreen::OnShow(const Params& params)
{
    // Time may have been slowed or stopped before; the screen starts at normal speed.
    Time::setTimeScale(1);
    FadingScreen::OnShow(params);
}

void EventScreen::Update()
{
    if (IsInputEnabled() && hasEnded())
        LeaveHome();
    else
        FadingScreen::Update();
}

void EventScreen::BecomeIdle(bool explains)
{
    FadingScreen::BecomeIdle();
    // `explains` is tested first, so a call with false leaves the flag unset for a later one.
    if (!explains || std::exchange(showedTutorial(), true))
        return;
    // Saved before the tutorial shows, so quitting during the delay does not bring it back.
    Profile::Save();
    After(TUTORIAL_DELAY, [this] { ShowTutorialOverlay(); });
}

void EventScreen::ShowTutorialOverlay()
{
    // After the delay the screen may already be leaving, or the info button may have opened the
    // tutorial.
    if (isIdle() && !m_tutorialOverlay->isActive())
        m_tutorialOverlay->Animate();
}

void EventScreen::PlayReward(std::string_view templateName, std::string_view partsName, std::vector<Reward> rewards,
    std::function<void(const std::vector<Reward>&)> claim, std::function<void()> onEnd)
{
    // An overlay that finds nothing to show ends without a claim, so its end claims too, once.
    const auto claimOnce = [rewards, claim = std::move(claim), isClaimed = std::make_shared<bool>()] {
        // The callbacks hold copies of this lambda, so the flag is shared: whichever runs first
        // claims, the other does nothing.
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
    return FadingScreen::IsInputEnabled() && !m_tutorialOverlay->isActive()
        && !AdvertisingManager::instance().fullScreenAdShowing();
}

void EventScreen::OnButtonClicked(const std::string& name)
{
    if (!IsInputEnabled())
        return;
    // Asked first, so that an event can take over even the names handled below.
    if (ownsButton(name)) {
        OnEventButtonClicked(name);
    } else if (name == "PlayButton" || name == "ContinueButton" || name == "CloseButton" || name == "ExitButton") {
        if (IsLeaving(name))
            LeaveHome(name == "PlayButton");
    } else if (name == "InfoButton") {
        ShowTutorialOverlay();
    } else {
        OnEventButtonClicked(name);
    }
}

void EventScreen::LeaveHome(bool didPressOnPlay)
{
    // The home screen is told whether the play button led there.
    FadeOutHome({{"ShowPreGamePopup", didPressOnPlay}});
}

} // namespace rummage
