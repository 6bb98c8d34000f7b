/*
 * Moves a player to chosen levels and checks which item packs are unlocked, presented and claimed
 * there. StartAt writes the progress into the shared profile and then initialises the manager,
 * which derives the state of the packs from it. The last test ties the packs to the levels that
 * unlock them.
 */
#include "level/packs/PacksManager.h"

#include "tests/level/data/LevelDataTest.h"

namespace rummage {
namespace {

class PacksManagerTest : public LevelDataTest {
protected:
    PacksManager& StartAt(int level)
    {
        profile().progress().savedLevel = level - 1;
        // The stored levels are one less than the level passed in. The pack level doesn't drop
        // below the start level of the packs, even for a player at level 1.
        profile().packs().level = std::max(level, PacksManager::ITEM_PACKS_START_LEVEL) - 1;
        // A second call within a test reuses the living manager, and Init makes it read the
        // changed profile.
        PacksManager& packs = PacksManager::IsAlive() ? PacksManager::instance() : scene().AddManager<PacksManager>();
        packs.Init();
        return packs;
    }

    static std::string IdOf(const PackProperties* pack) { return pack ? pack->id : "none"; }
};

TEST_F(PacksManagerTest, ANewPlayerHasOnlyTheBasicPack)
{
    const PacksManager& packs = StartAt(2);
    EXPECT_EQ(IdOf(packs.GetLastClaimedPack()), "basic");
    EXPECT_EQ(IdOf(packs.GetLastPresentedPack()), "basic");
    EXPECT_EQ(IdOf(packs.GetUnclaimedPack()), "none");
    EXPECT_EQ(IdOf(packs.GetPackForCurrentLevel()), "none");
    EXPECT_EQ(IdOf(packs.GetNextPackToUnlocked()), "space");
}

TEST_F(PacksManagerTest, PacksUnlockWithProgressAndGoBackWithIt)
{
    PacksManager& packs = StartAt(220);
    EXPECT_EQ(IdOf(packs.GetPackForCurrentLevel()), "castle");
    EXPECT_EQ(IdOf(packs.GetUnclaimedPack()), "space");
    EXPECT_EQ(IdOf(packs.GetLastUnclaimedPack()), "castle");
    EXPECT_FALSE(packs.IsGoingToShowRewardOverlay()) << "no level has ended yet";

    packs.PresentAllUnpresentedPacks();
    packs.ClaimAllUnclaimedPacks();
    EXPECT_EQ(IdOf(packs.GetLastClaimedPack()), "castle");
    EXPECT_FALSE(packs.IsClaimed("winter"));

    // One level below the unlock of the castle its claim is lost, while that of the space pack,
    // unlocked earlier, remains.
    StartAt(219);
    EXPECT_TRUE(packs.IsClaimed("space"));
    EXPECT_FALSE(packs.IsClaimed("castle") || packs.IsPresented("castle") || packs.IsUnlocked("castle"));
}

TEST_F(PacksManagerTest, SortsTheFileAndHidesPacksBeyondTheLastLevel)
{
    AddAsset("JSON/ItemsPacks.json", R"({"packs": [{"id": "last", "unlockLevel": 300},
        {"id": "twin", "unlockLevel": 280}, {"id": "early", "unlockLevel": 5}, {"id": "space", "unlockLevel": 290}]})");
    const PacksManager& packs = StartAt(300);
    // The early pack stands third in the file but comes first, because packs are ordered by unlock
    // level.
    EXPECT_EQ(IdOf(packs.GetUnclaimedPack()), "early");
    EXPECT_EQ(IdOf(packs.GetLastUnclaimedPack()), "school");
    EXPECT_EQ(IdOf(packs.GetLastUnlockedPack()), "twin");
    // This pack stays locked even though the player has reached its unlock level of 300.
    EXPECT_FALSE(packs.IsUnlocked("last"));
}

TEST_F(PacksManagerTest, TheLevelThatUnlocksAPackAsksForItsItems)
{
    for (const PackProperties* pack : StartAt(1).packs()) {
        for (const std::string& id : pack->items)
            EXPECT_TRUE(ItemManager::instance().GetProperties(id)) << id;
        // Levels are looked up by an index one below their number. If there is no such level,
        // value() throws and the test fails.
        const auto level = levels().GetProperties(pack->unlockLevel - 1, LevelDifficulty::NORMAL, true);
        for (const GoalItemProperties& goal : level.value().goals.items)
            EXPECT_EQ(std::ranges::count(pack->items, goal.id), 1) << goal.id;
    }
}

} // namespace
} // namespace rummage
