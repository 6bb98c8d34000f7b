/*
 * Drives the home button of the first-try challenge from the manager's status and the stored
 * number of wins. Refresh decides which parts are visible and holds the ring one step back while a
 * new win waits to be shown. Animate then flies the win in, the animator's event starts Fill, and
 * Fill moves the ring forward and lets a full one shine. Two flags link these steps: one marks the
 * whole sequence as running, the other marks that the landing is still awaited. Open is the common
 * way in for taps and for automatic popups.
 */
#include "features/events/races/firsttry/FirstTryChallengeButton.h"

#include "app/TimeUtils.h"
#include "app/windows/PopupManager.h"
#include "base/Easing.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/graphics/UIParticles.h"
#include "engine/scene/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/values/Checked.h"
#include "features/events/common/ProgressRing.h"
#include "features/events/races/firsttry/FirstTryChallengeManager.h"
#include "features/events/races/windows/RaceEntry.h"
#include "home/HomePanel.h"
#include "profile/events/ProfileRaces.h"

#include <fmt/core.h>

namespace rummage {
namespace {

using Status = FirstTryChallengeStatus;

// The same key under which RacesFeature fills the level's earnings; the two must stay equal for a
// win to reach this button.
constexpr std::string_view EARNINGS_KEY = "firstTryChallengeItem";
/// Flies the win in; its event marks the landing.
constexpr std::string_view COLLECT = "FirstTryChallengeIconCollect";
/// A full ring.
constexpr std::string_view CLAIMABLE = "FirstTryChallengeIconCollectBtn";
/// How long a won step takes to fill, seconds.
constexpr float FILL_DURATION = 0.5f;
/// The pause after it, before a full ring shines.
constexpr float FILL_PAUSE = 0.15f;

// Fetched on each use instead of being stored, so the button holds no reference of its own to the
// manager.
FirstTryChallengeManager& Challenge()
{
    return FirstTryChallengeManager::instance();
}

// Read afresh from the profile entry each time. After a first-try win it already includes that
// win, which is why the callers subtract 1 to get the state before it.
int Wins()
{
    return FirstTryChallengeManager::entry().consecutiveWins;
}

// Turns wins into a ring fill from 0 to 1: with a target of seven, three wins give about 0.43. The
// casts keep the division from being done in whole numbers.
float ShareOfRun(int wins)
{
    return Divide(static_cast<float>(wins), static_cast<float>(FirstTryChallengeManager::TIER_TARGET));
}

} // namespace

void FirstTryChallengeButton::Init()
{
    EventButton::Init();
    Challenge().OnUnlocked.Subscribe(this, &FirstTryChallengeButton::Refresh);
    Challenge().OnStatusChanged.Subscribe(this, &FirstTryChallengeButton::OnEventChanged);
    mainAnimator()->OnEvent.Subscribe(this, [this] {
        // The exchange clears the flag as it reads it, so only the first event after Animate
        // starts a fill; events from other clips, such as the idle one, find it false and do
        // nothing.
        if (std::exchange(m_isWaitingForLanding, false))
            StartCoroutine(Fill(ShareOfRun(Wins() - 1), ShareOfRun(Wins())));
    });
}

// Three answers: false when the event is disabled, no value when it is offline and its state can't
// be told, and otherwise whether there is something to show. A finished run still counts as on, so
// that the player can reach its screen.
std::optional<bool> FirstTryChallengeButton::isEventOn() const
{
    if (!Challenge().isEnabled())
        return false;
    const Status status = Challenge().status();
    if (status == Status::OFFLINE)
        return {};
    return status == Status::PENDING || status == Status::COOLDOWN || status == Status::ACTIVE || status == Status::OVER
        || Challenge().shouldShowButtonLocked();
}

int FirstTryChallengeButton::unlockLevel() const
{
    return Challenge().unlockLevel();
}

void FirstTryChallengeButton::Update()
{
    EventButton::Update();
    const Status status = Challenge().status();
    if (status != Status::OFFLINE) {
        // The cooldown has its own clock; other statuses use the time left of the current status.
        // Refresh decides separately whether the timer can be seen.
        Bind<Text>("FirstTryChallengeTimerText")
            ->setText(TimeUtils::FormatTimeSpanMedium(
                status == Status::COOLDOWN ? Challenge().cooldownTimeLeft() : Challenge().timeLeftByStatus()));
    }
}

// A full run is what leads to the screen. Refresh and Fill also use this as their test for a full
// ring.
bool FirstTryChallengeButton::isGoingToShowPopupOrScreen() const
{
    return Wins() >= FirstTryChallengeManager::TIER_TARGET;
}

bool FirstTryChallengeButton::forceHideNotification() const
{
    return isGoingToShowPopupOrScreen() || Challenge().IsGoingToShowOverPopup()
        || Challenge().IsGoingToShowStartPopup();
}

int FirstTryChallengeButton::collected() const
{
    return panel().collected(std::string(EARNINGS_KEY));
}

void FirstTryChallengeButton::Refresh()
{
    const Status status = Challenge().status();
    const bool isShown = !isLocked() && status != Status::OFFLINE;
    // Joining is possible only while the slot is pending; the progress ring below replaces the tag
    // once a run is active.
    Bind("JoinButton")->setActive(isShown && status == Status::PENDING);
    // A finished run has no time left to show.
    const bool hasTime = status == Status::PENDING || status == Status::COOLDOWN || status == Status::ACTIVE;
    Bind("ChallengeTimer")->setActive(isShown && hasTime);
    Bind("FirstTryChallengeProgressBarContainer")->setActive(isShown && status == Status::ACTIVE);
    Bind("ProgressBarFullAnimation")->setActive(isShown && isGoingToShowPopupOrScreen());
    // Left alone during the animation, since a refresh in the middle would make the ring jump.
    // Otherwise a win that has just been collected is held back: with four wins and one collected,
    // the ring stays at 3/7 until the win has landed.
    if (!m_isFilling)
        setProgress(ShareOfRun(Wins() - (collected() > 0 ? 1 : 0)));
    SetLabel({});
    RefreshGameObject();
}

void FirstTryChallengeButton::setProgress(float progress)
{
    ProgressRing::Show(*Bind<Graphic>("ProgressFill"), *Bind("SparkPivot"), progress);
}

// Does nothing unless the last level brought a win, the button is live and the run is known to be
// active. Both flags are set before the clip plays, so its event finds the landing awaited.
void FirstTryChallengeButton::Animate()
{
    if (collected() <= 0 || !isLive() || !Challenge().IsKnownAsActive(true))
        return;
    m_isFilling = m_isWaitingForLanding = true;
    setProgress(ShareOfRun(Wins() - 1));
    Bind("FirstTryChallengeProgressBarContainer")->setActive(true);
    Bind<Text>("CounterText")->setText(fmt::format("+{}", collected()));
    mainAnimator()->Play(COLLECT);
}

Coroutine FirstTryChallengeButton::Fill(float from, float to)
{
    const Ref<UIParticles> spark = Bind<UIParticles>("Spark");
    spark->Play();
    // The ring is updated once per frame and rarely hits the end value exactly, so the line after
    // the loop sets it.
    for (float time = 0; time < FILL_DURATION; time += Time::deltaTime()) {
        setProgress(Easing::Apply(from, to, time, FILL_DURATION, Easing::OUT_CUBIC));
        co_await NextFrame();
    }
    setProgress(to);
    spark->Stop();
    co_await WaitSeconds(FILL_PAUSE);
    if (isGoingToShowPopupOrScreen()) {
        Bind("ProgressBarFullAnimation")->setActive(true);
        mainAnimator()->Play(CLAIMABLE);
        // The sequence counts as running until the shine has ended. Clearing m_isFilling earlier
        // would let StartIdleAnimation replace the clip.
        co_await WaitUntil([this] { return !mainAnimator()->IsPlaying(CLAIMABLE); });
    }
    m_isFilling = false;
}

void FirstTryChallengeButton::StartIdleAnimation()
{
    // The idle clip waits while a win is being shown, as both play on the same animator.
    if (mainAnimator() && !animating())
        mainAnimator()->Play("FirstTryChallengeIconIdle");
}

void FirstTryChallengeButton::ResetButton()
{
    EventButton::ResetButton();
    // Both flags are dropped together, so a sequence that was cut short can't block later
    // refreshes or start a fill on a late event.
    m_isFilling = m_isWaitingForLanding = false;
}

void FirstTryChallengeButton::OnClicked()
{
    Open(true);
}

void FirstTryChallengeButton::Open(bool isButtonPressed)
{
    panel().ReportInteraction(isButtonPressed ? "button" : "forcePopup", "firstTryChallenge");
    // When a nickname is still needed, the method stops here and the callback enters it again from
    // the top. That second pass reports "forcePopup", even if a tap began it.
    if (!RaceEntry::RequireNickname(*this, [this] { Open(false); }))
        return;
    switch (Challenge().status()) {
    case Status::PENDING:
        // The result is ignored, as the popup is shown whether or not the automatic offer was
        // still due.
        Challenge().HandleStartPopup();
        return PopupManager::instance().Show("firstTryChallengeStart", {this, &FirstTryChallengeButton::OnPopupClosed});
    case Status::COOLDOWN:
        return PopupManager::instance().Show(
            "firstTryChallengeCooldown", {this, &FirstTryChallengeButton::OnPopupClosed});
    case Status::OVER:
    case Status::ACTIVE: return panel().MoveToScreen(FirstTryChallengeManager::SCREEN_NAME);
    default: return;
    }
}

void FirstTryChallengeButton::OnPopupClosed()
{
    // Closing a popup may follow a change of status, so the whole panel's buttons are brought up
    // to date.
    panel().RefreshButtons();
}

} // namespace rummage
