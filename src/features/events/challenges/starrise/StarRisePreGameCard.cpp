/*
 * Shows the multiplier card while the event runs, this level is untried and rewards remain, and
 * resets the streak once the level has an attempt behind it.
 */
#include "features/events/challenges/starrise/StarRisePreGameCard.h"

#include "engine/scene/Object.h"
#include "features/events/challenges/starrise/StarRiseManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"

#include <fmt/core.h>

namespace rummage {

void StarRisePreGameCard::OnShow()
{
    StarRiseManager& starRise = StarRiseManager::instance();
    const int attempts = Profile::instance().progress().attempts;
    setActive(starRise.isActive() && attempts == 0 && starRise.CanContinueProgressRewards());
    if (attempts >= 1 && starRise.isActive())
        starRise.ResetProgress();
    // Read after the possible reset, so the lit badge matches the multiplier as it now stands.
    for (int i = 1; i <= StarRiseManager::MAX_STARS_MULTIPLIER; ++i)
        Bind(fmt::format("MultiplierContainer{:02}", i))->setActive(i == starRise.multiplier());
}

} // namespace rummage
