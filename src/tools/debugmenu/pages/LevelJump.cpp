/*
 * Moves the saved level and brings what depends on it into line: the game in progress is cleared,
 * the chest countdown shifted, and the features asked to unlock through a fixed table of
 * functions. The new level is stored before the table runs, so that rules which read it see the
 * target. Saving is left to the caller.
 */
#include "tools/debugmenu/pages/LevelJump.h"

#include "features/events/orders/pinata/PinataPartyManager.h"
#include "features/events/races/firsttry/FirstTryChallengeManager.h"
#include "features/events/races/noloss/NoLossRaceManager.h"
#include "features/events/tournaments/star/StarTournamentManager.h"
#include "features/events/tournaments/winstreak/WinStreakManager.h"
#include "features/passes/level/LevelPassManager.h"
#include "features/sales/offers/endless/CustomEndlessSaleManager.h"
#include "features/sales/offers/endless/EndlessSaleManager.h"
#include "features/sales/storesales/flash/FlashSaleManager.h"
#include "features/sales/storesales/inactivepayers/InactivePayersSaleManager.h"
#include "features/sales/storesales/removeads/RemoveAdsSaleManager.h"
#include "features/sales/storesales/seasonal/SeasonalStoreSaleManager.h"
#include "features/sales/storesales/segmented/SegmentedSaleManager.h"
#include "features/sales/storesales/unlimitedlives/UnlimitedLivesSaleManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "profile/economy/ProfileChests.h"

#include <algorithm>

namespace rummage {
namespace {

// Uses `existing()`, so a manager that is not there is skipped.
template <class Manager>
void TryToUnlock()
{
    if (Manager* manager = Manager::existing())
        manager->TryToUnlock();
}

/// A pass that was already open catches up with the levels jumped over.
void UnlockOrSyncLevelPass()
{
    if (LevelPassManager* levels = LevelPassManager::existing(); levels && !levels->TryToUnlock())
        levels->SyncProgressAfterIncreasingLevels();
}

/// In the order that the features are asked. The pinata party is asked only where the page says so.
constexpr void (*UNLOCKS[])() = {TryToUnlock<StarTournamentManager>, TryToUnlock<WinStreakManager>,
    TryToUnlock<EndlessSaleManager>, TryToUnlock<NoLossRaceManager>, TryToUnlock<PinataPartyManager>,
    TryToUnlock<CustomEndlessSaleManager>, TryToUnlock<FirstTryChallengeManager>, TryToUnlock<SeasonalStoreSaleManager>,
    TryToUnlock<SegmentedSaleManager>, TryToUnlock<RemoveAdsSaleManager>, TryToUnlock<InactivePayersSaleManager>,
    TryToUnlock<FlashSaleManager>, UnlockOrSyncLevelPass, TryToUnlock<UnlimitedLivesSaleManager>};

} // namespace

void JumpToLevel(int savedLevel, JumpUnlocks unlocks)
{
    ProfileProgress& progress = Profile::instance().progress();
    int& levelsLeftToWin = Profile::instance().chests().levelsLeftToWin;
    progress.savedGame = Json();
    progress.matchMade = false;
    progress.attempts = 0;
    // Taken before `savedLevel` is overwritten, and in 64 bits so that the difference cannot
    // overflow.
    const int64_t moved = int64_t{savedLevel} - progress.savedLevel;
    progress.savedLevel = savedLevel;
    // From level 10 to 13 with 5 wins left, 2 remain; from 10 back to 8, 7 remain. A longer jump
    // forward stops at 0.
    levelsLeftToWin = static_cast<int>(std::clamp<int64_t>(levelsLeftToWin - moved, 0, INT32_MAX));
    for (const auto unlock : UNLOCKS) {
        // The pinata party's entry is recognised by its function address, so the table must hold
        // that same instantiation.
        if (unlock != TryToUnlock<PinataPartyManager> || unlocks == JumpUnlocks::ALL)
            unlock();
    }
    // Runs after the unlocks, so a target below 1 still asks the features before the progress is
    // reset.
    if (progress.savedLevel < 1)
        progress.Reset();
}

} // namespace rummage
