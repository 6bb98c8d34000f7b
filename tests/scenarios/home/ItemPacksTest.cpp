/*
 * Follows an item pack from the won level that brings it, through the reward screen that opens
 * over the main screen, to its claim, and reads the progress cards of the packs screen. The claim
 * tests start just short of a pack, so that one win brings it. A pack counts as claimed only after
 * the player has tapped the open suitcase away, which is why the tests restart the game or leave
 * for another screen at chosen points of the animation. The fixture waits on the reward screen's
 * states to hit those points.
 */
#include "app/windows/ScreenManager.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Graphic.h"
#include "home/itempacks/ItemPacksRewardScreen.h"
#include "home/itempacks/ItemPacksStartPopup.h"
#include "home/itempacks/ItemsPackCardElement.h"
#include "home/itempacks/ItemsPacksScreen.h"
#include "level/packs/PacksManager.h"
#include "profile/Profile.h"
#include "profile/economy/ProfilePacks.h"
#include "tests/driver/Steps.h"
#include "tests/scenarios/home/HomeTest.h"

namespace rummage {
namespace {

using testing::ElementsAre;

class ItemPacksTest : public HomeTest {
protected:
    static PacksManager& packs() { return PacksManager::instance(); }

    // Null until the overlay holds a reward screen, so the two helpers below test the pointer
    // first. The tests use it directly only after a wait has seen it.
    static ItemPacksRewardScreen* rewardScreen()
    {
        return MainScreen::instance().overlayParent().GetInChildren<ItemPacksRewardScreen>();
    }
    static bool isRewardScreenShowing() { return rewardScreen() && rewardScreen()->isShowing(); }

    /// Wins a level and comes back to the main screen, leaving whatever opens there alone.
    void WinAndReturn()
    {
        WinALevel(game());
        // Either ends the wait, as the reward screen may already be up when the player arrives.
        game().WaitFor("the main screen", [&] { return game().top() == MainScreen::NAME || isRewardScreenShowing(); });
    }

    // Waits for exactly this state, not for a later one. A reward screen that does not exist yet
    // does not count as HIDDEN.
    void WaitForRewardScreen(ItemPacksRewardScreen::State state)
    {
        game().WaitFor("the reward screen", [state] { return rewardScreen() && rewardScreen()->state() == state; });
    }

    /// The pack names of the "itemPack" reports since the last call.
    std::vector<std::string> TakeTakenPacks()
    {
        // Each entry is the name and the tier, as in "space#2". TakeEvents empties the whole
        // queue, so reports of other names are dropped by a call too.
        std::vector<std::string> names;
        for (const Json& report : TakeEvents("itemPack"))
            names.push_back(report["itemPackName"].asString() + "#" + report["itemPackTier"].text());
        return names;
    }

    // Call OpenPacksScreen first, as the screen is used without a check. An unknown id throws,
    // which fails the test.
    static ItemsPackCardElement& card(std::string_view packId)
    {
        auto* screen = ScreenManager::instance().GetScreen<ItemsPacksScreen>(ItemsPacksScreen::NAME);
        for (ItemsPackCardElement* each : screen->object().GetAllInChildren<ItemsPackCardElement>()) {
            if (each->pack().id == packId)
                return *each;
        }
        throw std::runtime_error("no such card");
    }
    static float fillOf(std::string_view packId) { return card(packId).Bind<Graphic>("ProgressBarFill")->fillAmount(); }
    static std::string unlockTextOf(std::string_view packId)
    {
        return card(packId).Bind<Text>("UnlockLevelText01")->text();
    }

    void OpenPacksScreen()
    {
        game().Home();
        game().Tap("ItemPacksInnerContainer");
        game().Until(ItemsPacksScreen::NAME);
    }
};

TEST_F(ItemPacksTest, ANewPackOpensOnItsScreenAndIsClaimedOnceTakenThoughAKillComesFirst)
{
    // Outer Space opens at level 200, which one win from 199 reaches.
    Launch(Json::Object(), 199);
    WinAndReturn();
    WaitForRewardScreen(ItemPacksRewardScreen::State::ANIMATING_IN);
    EXPECT_EQ(rewardScreen()->Bind<Text>("TitleText")->text(), "Outer Space unlocked!");
    // Eight of its ten toys.
    int shown = 0;
    // The slots' objects count from 1 with two digits, from ItemContainer01 on, and each active
    // one adds one to the sum.
    for (int slot = 1; slot <= ItemPacksRewardScreen::MAX_ITEMS_SLOTS; ++slot)
        shown += rewardScreen()->Bind(fmt::format("ItemContainer{:02}", slot))->isActive();
    EXPECT_EQ(shown, ItemPacksRewardScreen::MAX_ITEMS_SLOTS);
    game().Tap("Background");
    EXPECT_EQ(rewardScreen()->state(), ItemPacksRewardScreen::State::ANIMATING_IN) << "too early to take";

    // Killed with the suitcase open: nothing was claimed, and it opens again after the next level, which is the
    // first of the packs, and so after the word on packs.
    WaitForRewardScreen(ItemPacksRewardScreen::State::ANIMATING_IDLE);
    game().Restart();
    game().Home();
    EXPECT_FALSE(packs().IsClaimed("space"));
    // Coming home after the restart is not enough to open the suitcase again; that takes another
    // won level.
    EXPECT_FALSE(isRewardScreenShowing());
    WinAndReturn();
    game().Until(ItemPacksStartPopup::NAME);
    game().Tap("OpenButton");
    WaitForRewardScreen(ItemPacksRewardScreen::State::ANIMATING_IDLE);
    // Drops the reports made so far, so that the check below sees only what the taps bring.
    TakeTakenPacks();
    game().Tap("Background");
    // One tap already sends the suitcase out, as the next test shows. This one must not take the
    // pack again, and ElementsAre below allows a single report.
    game().Tap("Background");
    WaitForRewardScreen(ItemPacksRewardScreen::State::HIDDEN);
    game().Home();
    EXPECT_THAT(TakeTakenPacks(), ElementsAre("space#2"));
    EXPECT_TRUE(packs().IsClaimed("space"));
    EXPECT_TRUE(packs().IsPresented("space"));
    EXPECT_TRUE(game().IsVisible("ButtonPlay/ItemPacksContainer"));

    // The restart makes the game rely on the saved claim rather than on what it held in memory.
    game().Restart();
    game().Home();
    WinAndReturn();
    game().Home();
    EXPECT_TRUE(TakeTakenPacks().empty()) << "a claimed pack stays shut";
}

TEST_F(ItemPacksTest, ASuitcaseLeftForAnotherScreenOnItsWayInOrOutStillOpensAndIsClaimed)
{
    Launch(Json::Object(), 199);
    WinAndReturn();
    // Away and back twice while it springs open, before it could be taken, and again while it goes.
    for (int visit = 0; visit < 2; ++visit) {
        // In the second round this holds only if the suitcase springs open again on return.
        WaitForRewardScreen(ItemPacksRewardScreen::State::ANIMATING_IN);
        ScreenManager::instance().SetScreen(ItemsPacksScreen::NAME, {});
        game().Wait(1);
        ASSERT_TRUE(ScreenManager::instance().Back());
    }
    WaitForRewardScreen(ItemPacksRewardScreen::State::ANIMATING_IDLE);
    game().Tap("Background");
    // Leaving must fall within the way out, or the lines below would test another moment.
    ASSERT_EQ(rewardScreen()->state(), ItemPacksRewardScreen::State::ANIMATING_OUT);
    ScreenManager::instance().SetScreen(ItemsPacksScreen::NAME, {});
    game().Wait(1);
    ASSERT_TRUE(ScreenManager::instance().Back());
    WaitForRewardScreen(ItemPacksRewardScreen::State::HIDDEN);
    game().Home();
    EXPECT_TRUE(packs().IsClaimed("space"));
}

TEST_F(ItemPacksTest, APlayerWhoMetPacksLateIsToldOfThemFirst)
{
    Json profile = PlayerAtLevel(210);
    // The profile keeps a level for packs apart from the player's 210. It stands one short of the
    // start here, and the win below makes the popup due.
    profile.Edit("packs").Set("level", ProfilePacks::ITEM_PACKS_START_LEVEL - 1);
    DriverOptions options;
    options.profile = profile;
    // Launch builds its own profile from a level, so this one goes through LaunchWith and has to
    // switch off the two chests itself.
    options.config = Json::Object({{"chests.starChestEnabled", false}, {"chests.levelChestEnabled", false}});
    LaunchWith(options);
    WinAndReturn();
    game().Until(ItemPacksStartPopup::NAME);
    EXPECT_FALSE(isRewardScreenShowing());
    game().Tap("OpenButton");
    EXPECT_EQ(Profile::instance().packs().firstOpenPackLevel, ProfilePacks::ITEM_PACKS_START_LEVEL + 1);
    EXPECT_EQ(packs().GetPackForCurrentLevel()->id, "space") << "the level about to be played brings it";
    WaitForRewardScreen(ItemPacksRewardScreen::State::ANIMATING_IDLE);
    game().Tap("Background");
    WaitForRewardScreen(ItemPacksRewardScreen::State::HIDDEN);
    game().Home();
    EXPECT_TRUE(packs().IsClaimed("space"));
}

TEST_F(ItemPacksTest, ThePacksScreenSaysHowFarEachPackIs)
{
    // At level 150 the next pack is space, at 200, so its card names that level, while castle lies
    // beyond it and names none.
    Launch(Json::Object(), 150);
    OpenPacksScreen();
    EXPECT_EQ(unlockTextOf("space"), "Unlocks at level 200");
    EXPECT_EQ(unlockTextOf("castle"), "Keep playing to unlock");
    // 149 of the 199 levels from the toy box to outer space.
    EXPECT_NEAR(fillOf("basic"), ItemsPackCardElement::RemapProgress(149.f / 199), 1e-4);
    game().Tap("HighlightIcon");
    // 200 less 150.
    EXPECT_EQ(game().TextOf("ProgressBarToolTipText"), "50 levels to go!");
    game().Tap("ExitButton");
    game().Until(MainScreen::NAME);
}

TEST_F(ItemPacksTest, ItsBarsFillFromEachPackTowardsTheNext)
{
    Launch(Json::Object(), 225);
    OpenPacksScreen();
    // Castle opens at 220 and winter at 240, so level 225 is a quarter of the way: 0.065 + 0.25 *
    // 0.83 = 0.2725. The sum is written out so that RemapProgress itself is tested, which the test
    // above only calls.
    EXPECT_NEAR(fillOf("castle"), 0.065f + 0.25f * 0.83f, 1e-4) << "five levels past it, fifteen to go";
    EXPECT_EQ(unlockTextOf("winter"), "15 levels to go!");
    // Full and empty are exact, without the 0.065 that the bar under way starts from.
    EXPECT_FLOAT_EQ(fillOf("space"), 1);
    EXPECT_FLOAT_EQ(fillOf("school"), 0) << "the last bar leads nowhere yet";
    game().Back();
    game().Until(MainScreen::NAME);
}

} // namespace
} // namespace rummage
