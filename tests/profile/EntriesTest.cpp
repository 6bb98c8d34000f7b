/*
 * Checks the rules that the entries of a player's profile keep while the game runs: limits on
 * amounts, which changes are announced, and what outlasts an event, a sale or a restart. A test
 * writes fields or calls methods of an entry and reads the result back, often with configuration
 * replaced first. Entries depend on one another, as when the saved level decides about chests,
 * offers and videos, or a purchase resets a counter in the segmentation. Deserialize fills the
 * entries in place, so references and subscriptions made before it go on working; after Relaunch
 * the tests ask profile() again.
 */
#include "profile/account/ProfileSaveProgress.h"
#include "profile/account/ProfileServer.h"
#include "profile/album/ProfileCollection.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/economy/ProfileAdvertisement.h"
#include "profile/economy/ProfileChests.h"
#include "profile/economy/ProfilePacks.h"
#include "profile/events/ProfileDailyBonus.h"
#include "profile/events/ProfileJuiceBar.h"
#include "profile/purchases/ProfilePurchases.h"
#include "profile/purchases/ProfileWebShop.h"
#include "profile/sales/ProfileFlashSale.h"
#include "profile/sales/ProfileGeneralStoreSale.h"
#include "profile/sales/ProfileMixAndMatchSale.h"
#include "profile/sales/ProfileStarSale.h"
#include "profile/sales/ProfileStoreOffers.h"
#include "tests/profile/FullProfile.h"
#include "tests/profile/ProfileTest.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using testing::ElementsAre;
using testing::Pair;
using EntriesTest = ProfileTest;

// Parses the amount from text because a binary floating point literal cannot hold a price such as
// 4.99 exactly.
Decimal Money(std::string_view text)
{
    return Decimal::Parse(text).value();
}

// Coins are held between 0 and the largest int: 10 - 15 gives 0, and 7 plus the largest int stops
// at that int. Listeners get the value after the limit is applied, and they hear of assignments
// that change nothing, as (0, 0) shows, and of loads, but not of a save.
TEST_F(EntriesTest, CoinsStayInRangeAndReportEveryAssignment)
{
    constexpr int MOST = std::numeric_limits<int>::max();
    ProfilePlayer& player = profile().player();
    player.coins = 10;
    std::vector<std::pair<int, int>> changes;
    player.OnCoinCountChanged.Subscribe(root(), [&](int before, int after) { changes.emplace_back(before, after); });

    player.coins -= 15;
    player.coins = 0;
    Profile::Deserialize(Json::Parse(R"({"player": {"coins": 7}})"));
    player.coins += MOST;
    Profile::Save();
    EXPECT_THAT(changes, ElementsAre(Pair(10, 0), Pair(0, 0), Pair(0, 7), Pair(7, MOST)));
}

// Unlike coins, the avatar is announced when its value differs: loading 3 over 3 and the second
// Reset stay silent. A listener can tell a load by isDeserializing(), which is true for the 4 and
// false for a setter or a Reset.
TEST_F(EntriesTest, AvatarListenersHearOnlyOfChangesAndKnowALoad)
{
    std::vector<std::pair<int, bool>> changes;
    profile().server().OnAvatarChanged.Subscribe(
        root(), [&](int id) { changes.emplace_back(id, profile().isDeserializing()); });

    profile().server().setAvatarId(3);
    Profile::Deserialize(Json::Parse(R"({"server": {"avatarId": 3}})"));
    Profile::Deserialize(Json::Parse(R"({"server": {"avatarId": 4}})"));
    Profile::Reset();
    Profile::Reset();
    EXPECT_THAT(changes, ElementsAre(Pair(3, false), Pair(4, true), Pair(0, false)));
}

TEST_F(EntriesTest, TheSignInStateSurvivesARestoreThroughAClone)
{
    profile().saveProgress().socialUID = "mine";
    // The clone must own its data, since the load that follows overwrites the entry it was taken
    // from.
    const auto kept = profile().saveProgress().Clone();
    Profile::Deserialize(Json::Parse(FULL_PROFILE));
    profile().saveProgress().SetData(*kept);
    EXPECT_EQ(profile().saveProgress().socialUID, "mine");
    EXPECT_EQ(profile().saveProgress().avatarURL(), "");
}

// Setting a streak while no date is stored also stores yesterday as its last day, and raises the
// longest streak to match. The dates are compared exactly, which relies on DateTime::Now() giving
// the same value in both calls.
TEST_F(EntriesTest, AStreakWithoutADateEndedYesterday)
{
    profile().player().setDaysStreakLogin(5);
    profile().dailyBonus().setDaysCollected(3);
    EXPECT_EQ(profile().player().lastLogin, DateTime::Now().AddDays(-1));
    EXPECT_EQ(profile().player().maxDaysStreakLogin, 5);
    EXPECT_EQ(profile().dailyBonus().lastCollected, DateTime::Now().AddDays(-1));
    EXPECT_EQ(profile().dailyBonus().maxDaysCollected, 3);
}

// An empty mode means classic items and "new" means new ones, until the player's own override is
// set; from then on it decides, here against the configuration.
TEST_F(EntriesTest, ThePlayersChoiceOfItemsHoldsOverTheConfiguration)
{
    Config::instance().ReplaceBuiltIn("newItems.newItemsGameplayMode", "");
    EXPECT_TRUE(profile().player().isClassicItems());
    Config::instance().ReplaceBuiltIn("newItems.newItemsGameplayMode", "new");
    EXPECT_FALSE(profile().player().isClassicItems());
    profile().player().itemVersionOverride = ItemVersionOverride::CLASSIC;
    EXPECT_TRUE(profile().player().isClassicItems());
}

// Both counters tell how many videos are left, not how many were watched. A video below the
// minimum level is not counted, so the first call leaves 3. The limit for the level stops at 0
// even though two videos follow with 1 allowed.
TEST_F(EntriesTest, ReviveVideosAreCountedByTheDay)
{
    Config::instance().ReplaceBuiltIn("game.revive.rewardedVideoMaxPerDay", 3);
    Config::instance().ReplaceBuiltIn("game.revive.rewardedVideoMinimumLevel", 10);
    Config::instance().ReplaceBuiltIn("game.revive.rewardedVideoMaxPerLevel", 1);
    ProfileAdvertisement& ads = profile().advertisement();
    ads.HandleWatchedRVOot();
    EXPECT_EQ(ads.GetRVOotCounterPerDay(), 3);

    // The saved level counts from 0, so 9 is level 10, the first at which videos count. Two of the
    // three are then used and 1 is left.
    profile().progress().savedLevel = 9;
    ads.HandleWatchedRVOot();
    ads.HandleWatchedRVOot();
    EXPECT_EQ(ads.GetRVOotCounterPerDay(), 1);
    EXPECT_EQ(ads.ootRVCounterLeftPerLevel, 0);

    // The day runs from the first video, not from midnight: 25 hours later all 3 are available
    // again.
    ads.firstOotRVInLastDay = DateTime::Now().AddHours(-25);
    EXPECT_EQ(ads.GetRVOotCounterPerDay(), 3);
}

// The level being played is savedLevel + 1, and the target is the next multiple above it. With
// steps of 10, a saved 29 is level 30, already a multiple, so the target is 40; a saved 25 is
// level 26 and gives 30. An objective of 0 gives 0 instead of a division by zero.
TEST_F(EntriesTest, TheLevelChestAimsAtTheNextMultipleOfAnyObjective)
{
    ProfileChests& chests = profile().chests();
    EXPECT_EQ(chests.calculatedReachLevelChestObjective(), 10);

    const std::tuple<int, int, int> cases[]
        = {{10, 29, 40}, {10, 25, 30}, {20, 19, 40}, {20, 39, 60}, {5, 6, 10}, {0, 19, 0}};
    for (const auto& [objective, savedLevel, target] : cases) {
        Config::instance().ReplaceBuiltIn("chests.levelsAmountObjective", objective);
        profile().progress().savedLevel = savedLevel;
        chests.ResetLevelsObjective();
        EXPECT_EQ(chests.calculatedReachLevelChestObjective(), target) << objective;
    }
}

// Totals use the dollar price and ignore the 750 or 300 yen paid. The second removeAds adds
// nothing, so the sum is 4.99 + 1.99 = 6.98, and it leaves the count of levels since the last
// purchase at 8, where a new product sets it to 0.
TEST_F(EntriesTest, PurchasesAddUpInDollars)
{
    ProfilePurchases& purchases = profile().previousPurchases();
    int& levelsSincePurchase = profile().segmentation().totalLevelsAmountSinceLastPurchase;
    purchases.Add("removeAds", {}, Money("4.99"), 750, "JPY", true, false);
    levelsSincePurchase = 8;
    purchases.Add("removeAds", {}, Money("4.99"), 750, "JPY", true, false);
    EXPECT_EQ(levelsSincePurchase, 8);

    purchases.Add("mixAndMatchSale1", {}, Money("1.99"), 300, "JPY", false, false);
    EXPECT_EQ(levelsSincePurchase, 0);
    EXPECT_EQ(purchases.ltv(), 6.98f);
    EXPECT_EQ(purchases.maxInAppPurchase, 4.99f);

    // Resetting the sale also forgets the purchase of its product, so that it can be bought in a
    // later run; other products stay on record.
    profile().mixAndMatch().Reset();
    EXPECT_FALSE(purchases.WasPurchased("mixAndMatchSale1"));
    EXPECT_TRUE(purchases.WasPurchased("removeAds"));

    // The web shop likewise adds original prices, 10 + 2.5, whatever the currency paid in.
    profile().webShop().previousPurchases = {{.price = 1500, .currency = "JPY", .originalPrice = 10},
        {.price = 2, .currency = "EUR", .originalPrice = Money("2.5")}};
    EXPECT_EQ(profile().webShop().ltv(), 12.5f);
}

// Payouts of one id form a stack that is part of the save. A restart comes before the first pop
// and another after it, so both the parked payouts and the removal of a popped one must have been
// stored. An id with nothing left gives nullopt.
TEST_F(EntriesTest, ParkedPayoutsSurviveARestartAndComeBackNewestFirst)
{
    const std::vector<StorePayout> first{{StorePayoutType::CURRENCY, "coins", 100}};
    const std::vector<StorePayout> second{{StorePayoutType::RESOURCE, "undo", 2}};
    profile().previousPurchases().AddDynamicPurchaseData("sale", first);
    profile().previousPurchases().AddDynamicPurchaseData("sale", second);
    // Parked last, so that a pop for "sale" has to look for its id and cannot simply take the
    // newest entry.
    profile().previousPurchases().AddDynamicPurchaseData("other", {});

    Relaunch();
    EXPECT_EQ(profile().previousPurchases().PopDynamicPurchasePayout("sale"), second);
    Relaunch();
    EXPECT_EQ(profile().previousPurchases().PopDynamicPurchasePayout("sale"), first);
    EXPECT_EQ(profile().previousPurchases().PopDynamicPurchasePayout("sale"), std::nullopt);
}

// Claiming and presenting are recorded separately: "a" gets both marks, while "b" is presented
// without ever counting as claimed.
TEST_F(EntriesTest, APackIsClaimedAndPresentedApart)
{
    ProfilePacks& packs = profile().packs();
    packs.Claim("a", true);
    packs.Present("b", true);
    packs.Present("a", true);
    EXPECT_TRUE(packs.isClaimed("a") && packs.isPresented("a") && packs.isPresented("b"));
    EXPECT_FALSE(packs.isClaimed("b") || packs.isPresented("c"));
}

// A purchase reported after SaleEnd belongs to no sale and leaves the count at 1. Starting the
// same id again counts from 0, and ending it twice lists it once among the passed sales, so a
// single Restart is enough to clear it.
TEST_F(EntriesTest, AFlashSaleRunsPassesAndRestarts)
{
    ProfileFlashSale& sale = profile().flashSale();
    sale.SaleStart("a");
    sale.OnCurrentSaleBought();
    EXPECT_EQ(sale.CurrentSaleBought(), 1);
    sale.SaleEnd();
    sale.OnCurrentSaleBought();
    EXPECT_EQ(sale.SaleBought("a"), 1);

    sale.SaleStart("a");
    EXPECT_EQ(sale.CurrentSaleBought(), 0);
    sale.SaleEnd();
    EXPECT_THAT(sale.passedSales, ElementsAre("a"));
    sale.Restart("a");
    EXPECT_FALSE(sale.IsSalePassed("a"));
}

// Six sales start, one more than there is room for, and the oldest makes way.
TEST_F(EntriesTest, OnlyTheLastFiveStoreSalesAreRemembered)
{
    for (const char* id : {"1", "2", "3", "4", "5", "6"})
        profile().generalStoreSale().StartSale(id, GeneralStoreSaleType::CONFIG, {}, {}, 50);
    EXPECT_FALSE(profile().generalStoreSale().WasSaleStarted("1"));
    EXPECT_TRUE(profile().generalStoreSale().WasSaleStarted("2"));
}

// Asking for the time is what starts the offer, once the level is reached: a saved level of 4 is
// level 5, and the end is set two hours ahead. An end that has passed stays stored, which keeps
// the next question from starting the offer again. An empty DateTime means that no offer is
// running.
TEST_F(EntriesTest, TheBeginnerBundleRunsOnceFromItsLevel)
{
    Config::instance().ReplaceBuiltIn("beginnersBundle.minimumLevel", 5);
    Config::instance().ReplaceBuiltIn("beginnersBundle.limitedTime", 2);
    ProfileLimitedTimeOffers& offers = profile().limitedTimeOffers();
    EXPECT_EQ(offers.getsBeginnersBundleTime(), DateTime());
    profile().progress().savedLevel = 4;
    EXPECT_EQ(offers.getsBeginnersBundleTime(), DateTime::Now().AddHours(2));
    offers.beginnerBundleEndTime = DateTime::Now();
    EXPECT_EQ(offers.getsBeginnersBundleTime(), DateTime());
}

// Loads a filled profile first, so that a value still standing after the reset was kept and not
// merely at its default. The star sale loses its stars and its ten claims but keeps its flags.
TEST_F(EntriesTest, TheEndOfAnEventKeepsWhatOutlastsIt)
{
    Profile::Deserialize(Json::Parse(FULL_PROFILE));

    ProfileStarSale& sale = profile().starSale();
    sale.ResetEvent();
    EXPECT_EQ(sale.currentStars, 0);
    EXPECT_EQ(sale.rewardsClaimed, std::vector<bool>(10));
    EXPECT_TRUE(sale.isEventRunning && sale.tutorialShown);

    ProfileJuiceBar& bar = profile().juiceBar();
    // The argument decides whether the start time goes as well; the finished tutorial survives
    // either way.
    bar.ResetCurrentEvent(false);
    EXPECT_THAT(bar.itemsCollected, ElementsAre(0, 0, 0));
    EXPECT_NE(bar.lastEventStartTime, DateTime());
    bar.ResetCurrentEvent(true);
    EXPECT_EQ(bar.lastEventStartTime, DateTime());
    EXPECT_EQ(bar.currentTutorialState, JuiceBarTutorialState::DONE);
}

// The saved list has one fruit, and the missing ones count from 0 as the list grows to three: 5 +
// 1, 0 and 2. Adding 0 announces nothing, and an update of two fruits announces one change.
TEST_F(EntriesTest, FruitsCountFromZeroWhenTheFileLackedThem)
{
    Profile::Deserialize(Json::Parse(R"({"juiceBar": {"itemsCollected": [5]}})"));
    ProfileJuiceBar& bar = profile().juiceBar();
    int changes = 0;
    bar.OnItemsCollectedChanged.Subscribe(root(), [&] { ++changes; });

    bar.UpdateItemsCollected({{JuiceBarFruit::FRUIT_2, 0}});
    bar.UpdateItemsCollected({{JuiceBarFruit::FRUIT_1, 1}, {JuiceBarFruit::FRUIT_3, 2}});
    EXPECT_THAT(bar.itemsCollected, ElementsAre(6, 0, 2));
    EXPECT_EQ(changes, 1);
}

// Three more fruits on top of the largest int, or two goals of that size taken together, would
// overflow; both results stay at INT32_MAX.
TEST_F(EntriesTest, FruitsAndGoalsFromTheMostThatASaveHoldsStopAtTheLargestInt)
{
    Profile::Deserialize(
        Json::Parse(R"({"juiceBar": {"itemsCollected": [2147483647], "tiersGoals": [2147483647, 2147483647]}})"));
    ProfileJuiceBar& bar = profile().juiceBar();
    bar.UpdateItemsCollected({{JuiceBarFruit::FRUIT_1, 3}});
    EXPECT_EQ(bar.itemsCollected.at(0), INT32_MAX);
    EXPECT_EQ(bar.finalGoal(), INT32_MAX);
}

// Outside the tutorial the start is refused here and the order stays unchanged, so it can still
// start later. The time is given in minutes, 1.5 being 90 seconds, and the end is kept in UTC.
// Once started, a second try is refused.
TEST_F(EntriesTest, ASpeedBonusStartsOnceAndOfflineOnlyInTheTutorial)
{
    OrderData order{.properties = {.speedBonusTime = 1.5f}, .isSpeedBonus = true};
    EXPECT_FALSE(order.TryStartSpeedBonus());
    order.tutorial = OrderTutorialType::SPEED_BONUS;
    EXPECT_TRUE(order.TryStartSpeedBonus());
    EXPECT_EQ(order.speedBonusEndTime, DateTime::UtcNow().AddSeconds(90));
    EXPECT_FALSE(order.TryStartSpeedBonus());
}

// The first tier change clears the cards. The second keeps them, so the 3 - 1 = 2 copies of the
// card are still there.
TEST_F(EntriesTest, OnlyTheFirstCompletedAlbumIsEmptied)
{
    ProfileCollection& album = profile().collection();
    album.SetCardAmount(7, 3);
    album.IncEventTier();
    EXPECT_TRUE(album.cards.empty());
    album.SetCardAmount(7, 3);
    album.DecCardAmount(7, 1);
    album.IncEventTier();
    EXPECT_THAT(album.cards, ElementsAre(testing::Field(&ProfileCard::count, 2)));
}

} // namespace
} // namespace rummage
