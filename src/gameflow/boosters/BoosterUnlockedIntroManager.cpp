/*
 * Decides from saved progress and the intros already shown whether a booster's announcement is
 * due, and records it in the profile when it is.
 */
#include "gameflow/boosters/BoosterUnlockedIntroManager.h"

#include "config/Config.h"
#include "gameflow/boosters/BoosterInfo.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"

namespace rummage {

bool BoosterUnlockedIntroManager::isEnabled() const
{
    return Config::instance().GetValue("game.showBoostsUnlockedIntro", false);
}

std::string BoosterUnlockedIntroManager::GetUnlockedBoostInLevel() const
{
    for (const BoosterInfo& booster : BoosterInfo::all()) {
        // With a saved level of 6, a booster that unlocks at level 7 matches; when several share a
        // level, the first in the list wins.
        if (booster.unlockLevel() == Profile::instance().progress().savedLevel + 1)
            return std::string(booster.key);
    }
    return {};
}

bool BoosterUnlockedIntroManager::IsGoingToShowPopup() const
{
    const std::string key = GetUnlockedBoostInLevel();
    return isEnabled() && !key.empty() && !Profile::instance().player().shownBoostIntroIds.contains(key);
}

bool BoosterUnlockedIntroManager::HandlePopup()
{
    if (!IsGoingToShowPopup())
        return false;
    // Recording the key and saving at once makes the next call answer false for this booster.
    Profile::instance().player().shownBoostIntroIds.insert(GetUnlockedBoostInLevel());
    Profile::Save();
    return true;
}

} // namespace rummage
