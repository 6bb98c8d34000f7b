/*
 * Answers the home panel's questions about the level pass by asking LevelPassManager at each call;
 * nothing is cached here. Init runs the shared button's setup first and then subscribes
 * OnEventChanged to the manager's status changes. The status decides which of the two buttons is
 * on: ACTIVE for the pass, LAST_CHANCE for the offer, and an empty optional while OFFLINE leaves
 * the answer open.
 */
#include "features/passes/level/LevelPassButtons.h"

#include "features/passes/level/LevelPassManager.h"
#include "home/HomePanel.h"
#include "profile/Profile.h"
#include "profile/passes/ProfilePasses.h"

namespace rummage {
namespace {

LevelPassManager& levelPass()
{
    return LevelPassManager::instance();
}

using Status = LevelPassStatus;

} // namespace

void LevelPassButton::Init()
{
    PassButton::Init();
    levelPass().OnStatusChanged.Subscribe(this, &LevelPassButton::OnEventChanged);
}

int LevelPassButton::unlockLevel() const
{
    return levelPass().unlockLevel();
}

bool LevelPassButton::isGoingToShowPopupOrScreen() const
{
    return levelPass().IsGoingToMoveToScreen();
}

std::optional<bool> LevelPassButton::isEventOn() const
{
    // Tested before the status, so a disabled pass is a firm false even while OFFLINE.
    if (!levelPass().isEnabled())
        return false;
    switch (levelPass().status()) {
    case Status::OFFLINE: return std::nullopt;
    // A player who has not unlocked the pass still sees the button, but only inside the saved
    // window.
    case Status::LOCKED: return levelPass().ShouldShowButtonByTimer();
    case Status::ACTIVE: return true;
    default: return false;
    }
}

bool LevelPassButton::isCounting() const
{
    return levelPass().status() == Status::ACTIVE;
}

bool LevelPassButton::hasRewardsPending() const
{
    return levelPass().hasRewardsPending();
}

TimeSpan LevelPassButton::remaining() const
{
    return levelPass().timeRemaining();
}

float LevelPassButton::progress() const
{
    return levelPass().ProgressInCurrentTier();
}

std::vector<std::pair<float, float>> LevelPassButton::collectSteps(int collected) const
{
    if (collected <= 0)
        return {};
    // With 5 levels completed and 1 collected, before is 4 and the bar starts at 0.8. A collected
    // count above the saved one makes before negative, and the bar then starts at 0.
    const int before = Profile::instance().levelPass().levelsCompleted - collected;
    const float start = before < 1 ? 0
                                   : static_cast<float>(before % LevelPassManager::LEVELS_PER_TIER)
            / static_cast<float>(LevelPassManager::LEVELS_PER_TIER);
    // The fifth win of a tier brings ProgressInCurrentTier back to 0, so a finished tier has to
    // end at 1 explicitly.
    const float end = levelPass().isTierFinished ? 1 : levelPass().ProgressInCurrentTier();
    return {{start, end}};
}

void LevelPassButton::OnClicked()
{
    if (levelPass().status() == Status::OFFLINE)
        return;
    panel().ReportInteraction("button", "LevelPass");
    panel().MoveToScreen("levelPass");
}

void LevelPassLastChanceButton::Init()
{
    PassLastChanceButton::Init();
    levelPass().OnStatusChanged.Subscribe(this, &LevelPassLastChanceButton::OnEventChanged);
}

int LevelPassLastChanceButton::unlockLevel() const
{
    return levelPass().unlockLevel();
}

std::optional<bool> LevelPassLastChanceButton::isEventOn() const
{
    if (levelPass().status() == Status::OFFLINE)
        return std::nullopt;
    return levelPass().status() == Status::LAST_CHANCE;
}

std::optional<TimeSpan> LevelPassLastChanceButton::timeLeft() const
{
    return std::max(levelPass().timeRemaining(), TimeSpan());
}

} // namespace rummage
