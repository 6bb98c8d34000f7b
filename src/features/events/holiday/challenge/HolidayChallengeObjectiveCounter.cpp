/*
 * Switches a widget on or off by the challenge's status and, when on, fills in the current step's
 * icon and the mark that fits a level's badge. The pre-game card checks the same status for
 * itself, then hands over to the counter bound in it, which looks up the badge of the saved level.
 */
#include "features/events/holiday/challenge/HolidayChallengeObjectiveCounter.h"

#include "engine/graphics/Image.h"
#include "features/events/holiday/challenge/HolidayChallengeIcons.h"
#include "features/events/holiday/challenge/HolidayChallengeManager.h"
#include "level/data/LevelManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"

namespace rummage {
namespace {

bool IsRunning()
{
    // No manager counts as not running, so both widgets hide instead of creating one.
    const HolidayChallengeManager* challenge = HolidayChallengeManager::existing();
    return challenge && challenge->status() == HolidayChallengeManager::Status::ACTIVE;
}

LevelBadge NextLevelBadge()
{
    const auto meta = LevelManager::instance().GetMetaProperties(Profile::instance().progress().savedLevel);
    return meta ? meta->badge : LevelBadge::NONE;
}

} // namespace

void HolidayChallengeObjectiveCounter::ShowForNextLevel()
{
    Show(NextLevelBadge());
}

void HolidayChallengeObjectiveCounter::Show(LevelBadge badge)
{
    const bool isRunning = IsRunning();
    setActive(isRunning);
    if (!isRunning)
        return;
    // A picture that cannot be had leaves the one before.
    if (const std::string icon = HolidayChallengeIcons::CurrentStepIcon(); !icon.empty())
        Bind<Image>("ObjectiveIcon")->setPicture(icon);
    // The marks exclude each other; any other badge, NONE included, hides both.
    Bind("HardAmountText")->setActive(badge == LevelBadge::HARD);
    Bind("ExtraHardAmountText")->setActive(badge == LevelBadge::EXTREME);
}

void HolidayChallengePreGameCard::OnShow()
{
    const bool isRunning = IsRunning();
    setActive(isRunning);
    if (isRunning)
        Bind<HolidayChallengeObjectiveCounter>("HolidayChallengeObjectiveCounter")->ShowForNextLevel();
}

} // namespace rummage
