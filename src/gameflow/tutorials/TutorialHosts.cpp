/*
 * Chooses when a tutorial is asked of the manager, for a level or for the popup before it, and
 * holds what is loaded.
 */
#include "gameflow/tutorials/TutorialHosts.h"

#include "gameflow/boosters/BoosterInfo.h"
#include "level/Level.h"
#include "level/boosters/super/SuperBoosterManager.h"
#include "level/tutorials/Tutorial.h"
#include "level/tutorials/TutorialManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/economy/ProfileSuperBooster.h"

namespace rummage {

void InGameTutorials::TryPlayTutorial(Level& level)
{
    const int index = level.originalIndex();
    // An index of 0 or less asks for its tutorial each time; a later level does so only while
    // matchMade is unset.
    if (index <= 0 || !Profile::instance().progress().matchMade)
        Hold(TutorialManager::instance().LoadInGameTutorial(index, level, object()));
}

void PreGameTutorials::TryPlayTutorial()
{
    Clear();
    Profile& profile = Profile::instance();
    TutorialManager& tutorials = TutorialManager::instance();
    if (SuperBoosterManager::instance().isBonusActive() && !profile.superBooster().isPreGameTutorialShown) {
        // Marked and saved before loading, so the next showing does not set the trigger again.
        profile.superBooster().isPreGameTutorialShown = true;
        Profile::Save();
        tutorials.SetTrigger("superBooster");
    }
    Hold(tutorials.LoadMetagameTutorial(profile.progress().savedLevel, object()));
    // Comes after the load, which needs the trigger, and keeps it from reaching a later one.
    tutorials.ResetActiveTriggers();

    // A booster's tutorial has the booster's key for an id, and asks for a tap that needs one in stock.
    const BoosterInfo* booster = tutorial() ? BoosterInfo::Find(tutorial()->id()) : nullptr;
    // Checked only now because the booster is known by the loaded tutorial's id. A balance of 1 is
    // enough to keep it.
    if (booster && booster->balance() < 1)
        Clear();
}

} // namespace rummage
