/*
 * Answers the questions of the two home panel buttons, the pass itself and its last chance, from
 * SeasonPassManager. The buttons keep no state here: each answer is read from the manager when
 * asked, and a status change reaches them through OnStatusChanged. An empty answer from isEventOn
 * means that it cannot be known yet, as opposed to a plain no.
 */
#include "features/passes/season/SeasonPassButtons.h"

#include "base/Clock.h"
#include "features/passes/season/SeasonPassManager.h"
#include "home/HomePanel.h"

namespace rummage {
namespace {

SeasonPassManager& season()
{
    return SeasonPassManager::instance();
}

using Status = SeasonPassStatus;

} // namespace

void SeasonPassButton::Init()
{
    PassButton::Init();
    season().OnStatusChanged.Subscribe(this, &SeasonPassButton::OnEventChanged);
}

int SeasonPassButton::unlockLevel() const
{
    return season().unlockLevel();
}

bool SeasonPassButton::isGoingToShowPopupOrScreen() const
{
    return season().IsGoingToMoveToScreen();
}

// A disabled feature is a definite no, even offline, so it is tested first. A locked pass can
// still show its button while the saved season's dates include the present.
std::optional<bool> SeasonPassButton::isEventOn() const
{
    if (!season().isEnabled())
        return false;
    switch (season().status()) {
    case Status::OFFLINE: return std::nullopt;
    case Status::LOCKED: return season().ShouldShowButtonByTimer();
    case Status::OVER: return false;
    default: return true;
    }
}

bool SeasonPassButton::isCounting() const
{
    return season().isPassActive();
}

bool SeasonPassButton::hasRewardsPending() const
{
    return season().hasRewardsPending();
}

TimeSpan SeasonPassButton::remaining() const
{
    return season().timeRemaining();
}

float SeasonPassButton::progress() const
{
    // Once the regular tiers are complete and the secret bonus is active, the bar measures the
    // current bonus step instead of a tier.
    return season().IsSecretBonusActive() && season().IsRegularTiersCompleted()
        ? season().GetSecretBonusProgressInCurrentStep()
        : season().ProgressInCurrentTier();
}

std::vector<std::pair<float, float>> SeasonPassButton::collectSteps(int collected) const
{
    // The amount decides only whether there is anything to animate; the steps themselves come from
    // the manager, so 1 and 50 collected tokens read the same list.
    if (collected <= 0)
        return {};
    std::vector<std::pair<float, float>> steps;
    for (const SeasonPassManager::ProgressFillStep& step : season().GetProgressFillSteps())
        steps.emplace_back(step.startFill, step.endFill);
    return steps;
}

void SeasonPassButton::OnClicked()
{
    if (season().status() == Status::OFFLINE)
        return;
    panel().ReportInteraction("button", "SeasonPass");
    panel().MoveToScreen("seasonPass");
}

void SeasonPassLastChanceButton::Init()
{
    PassLastChanceButton::Init();
    season().OnStatusChanged.Subscribe(this, &SeasonPassLastChanceButton::OnEventChanged);
}

int SeasonPassLastChanceButton::unlockLevel() const
{
    return season().unlockLevel();
}

std::optional<bool> SeasonPassLastChanceButton::isEventOn() const
{
    // Tested first because the answer below would turn an unknown state into a plain no.
    if (season().status() == Status::OFFLINE)
        return std::nullopt;
    return season().IsLastChanceActive() && season().status() != Status::LOCKED;
}

std::optional<TimeSpan> SeasonPassLastChanceButton::timeLeft() const
{
    return std::max(season().LastChanceTimeRemaining(), TimeSpan());
}

} // namespace rummage
