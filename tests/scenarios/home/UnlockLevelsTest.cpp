#include "ads/AdvertisingManager.h"
#include "features/events/crowns/CrownRushManager.h"
#include "features/services/invites/InviteFriendsManager.h"
#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

#include <functional>

namespace rummage {
namespace {

/// Every unlock level of the table, as the player counts levels.
constexpr int UNLOCK_LEVEL = 20;

/// A Monday hour of the star tournament.
const DateTime MONDAY(2026, 12, 14, 9);

struct Unlock {
    /// Its configuration key of the unlock level.
    std::string key;
    /// Null for a feature that only its home button shows.
    std::function<bool()> isUnlocked;
    /// Its home button; empty for none.
    std::string button;
    /// Whether its button shows ahead of the level, locked, rather than hiding until then.
    bool showsLocked = true;
};

const Unlock UNLOCKS[] = {
    {"starTournament.minimumLevel", {}, "StarTournamentButton"},
    {"ads.rewardedVideo.storeRV.minimumLevel", {}, "StoreRVButton", false},
    {"crownRush.unlockLevel", [] { return CrownRushManager::instance().isActive(); }},
    {"inviteFriends.minimumLevel", InviteFriendsManager::isUnlocked},
    {"ads.banners.minimumLevel", [] { return AdvertisingManager::HasReachedLevel("ads.banners.minimumLevel"); }},
};

/// The buttons show locked one level ahead of their unlock.
DriverOptions PlayerOnLevel(int level)
{
    Json config = Json::Object({{"general.homeButtons.lockedStateEnabled", true},
        {"general.homeButtons.levelsBeforeUnlocked", 1}, {"crownRush.enabled", true},
        {"ads.rewardedVideo.storeRV.mainButtonEnabled", true}, {"dailyBonus.enabled", false}});
    for (const Unlock& unlock : UNLOCKS)
        config.Set(unlock.key, UNLOCK_LEVEL);
    return {.profile = PlayerAtLevel(level), .now = MONDAY, .config = config};
}

TEST(UnlockLevels, EachFeatureAndButtonUnlocksOnTheLevelThatItsConfigurationNames)
{
    for (const int level : {UNLOCK_LEVEL - 2, UNLOCK_LEVEL - 1, UNLOCK_LEVEL}) {
        Driver game(PlayerOnLevel(level));
        game.Home();
        game.Wait(1);
        game.Home();
        for (const Unlock& unlock : UNLOCKS) {
            SCOPED_TRACE(unlock.key + " on level " + std::to_string(level));
            if (unlock.isUnlocked) {
                EXPECT_EQ(unlock.isUnlocked(), level >= UNLOCK_LEVEL);
            }
            if (unlock.button.empty())
                continue;
            const bool isShownLocked = unlock.showsLocked && level == UNLOCK_LEVEL - 1;
            ASSERT_EQ(game.IsVisible(unlock.button), level >= UNLOCK_LEVEL || isShownLocked);
            EXPECT_EQ(game.IsVisible(unlock.button + "/UnlockContainer"), isShownLocked);
            if (isShownLocked) {
                EXPECT_EQ(game.TextOf(unlock.button + "/UnlockText"), "Level 20");
            }
        }
    }
}

TEST(UnlockLevels, ATapOnALockedButtonNamesItsLevel)
{
    Driver game(PlayerOnLevel(UNLOCK_LEVEL - 1));
    game.Home();
    game.Wait(1);
    game.Home();
    game.Tap("StarTournamentButton");
    game.Wait(0.5f);
    EXPECT_EQ(game.TextOf("OfflineText"), "Unlocks at level 20");
}

} // namespace
} // namespace rummage
