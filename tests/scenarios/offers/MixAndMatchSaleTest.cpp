/*
 * Plays the mix and match sale through the driver, from its unlocking to the end of its window,
 * and checks pricing, schedule and set generator by direct calls. A window deals sets of nine
 * cards into the profile; the three cards picked from a set decide both the product charged and
 * the rewards paid. The purchases counted in the window decide which set is on offer, so the tests
 * watch saved sets, purchase count and wallet together. Profile, clock, configuration and data
 * overlay go in when the driver is constructed, and the scenarios go home before they touch the
 * sale.
 */
#include "app/windows/ScreenManager.h"
#include "base/JSONUtils.h"
#include "config/Config.h"
#include "engine/io/Files.h"
#include "engine/values/Random.h"
#include "features/sales/offers/mixandmatch/MixAndMatchSaleManger.h"
#include "features/sales/offers/mixandmatch/MixAndMatchSaleSetGenrator.h"
#include "profile/sales/ProfileMixAndMatchSale.h"
#include "store/StoreManager.h"
#include "tests/scenarios/offers/OfferSaleScenario.h"

#include <unistd.h>

#include <filesystem>

namespace rummage {
namespace {

using Status = MixAndMatchSaleStatus;
using Generator = MixAndMatchSaleSetGenrator;

/// The first schedule runs from Wednesday 11:00 for 48 hours: the window of 2026-12-16 to 2026-12-18.
const DateTime WEDNESDAY = DateTime(2026, 12, 16, 12, 0, 0);
// An hour before WEDNESDAY, so a test that begins then finds the window already running.
const DateTime WINDOW_START = DateTime(2026, 12, 16, 11, 0, 0);
const DateTime WINDOW_END = DateTime(2026, 12, 18, 11, 0, 0);
// Indexes into a set, as many as the buy button asks for; with two picked it stays disabled.
const std::vector<int> FIRST_THREE = {0, 1, 2};

// Looks the manager up on each call, so a test can go on using it after a restart without holding
// a reference from before.
MixAndMatchSaleManger& Sale()
{
    return MixAndMatchSaleManger::instance();
}

// The live profile and not a copy: the pricing test writes its own sets through this reference,
// and the manager then prices them.
ProfileMixAndMatchSale& Saved()
{
    return Profile::instance().mixAndMatch();
}

// Cards count from 0 in a set and from 1 in the screen's names: index 0 gives SaleCard01 and index
// 8 gives SaleCard09. The zero is fixed text, so the helper fits single digits, which covers the
// nine cards.
std::string Card(int index)
{
    return fmt::format("SaleCard0{}", index + 1);
}

/// The sale switched on, room for its button on the right, and no other sale's popup taking its turn at home.
Json Settings(int purchasesPerSale = 3)
{
    // The number of purchases also fixes how many sets a new window deals, so 3 gives three sets
    // and 1 gives a sale that is over after a single purchase.
    return Json::Object({{"mixAndMatchSale.enabled", true}, {"mixAndMatchSale.purchasesPerSale", purchasesPerSale},
        {"flashSale.enabled", false}, {"removeAdsSale.enabled", false}, {"endlessSale.enabled", false},
        {"customEndlessSale.enabled", false}, {"chainSale.enabled", false}, {"starSale.enabled", false},
        {"segmentedSale.enabled", false}, {"pickOneSale.enabled", false}, {"generalStoreSale.midweekEnabled", false},
        {"generalStoreSale.weekendEnabled", false}});
}

// Level 45 lies past the unlocking level, which the first test reaches by a win from level 39, so
// the sale runs as soon as home opens.
DriverOptions Player(int purchasesPerSale = 3, DateTime now = WEDNESDAY)
{
    return {.profile = PlayerAtLevel(45), .now = now, .config = Settings(purchasesPerSale)};
}

// Needs the home screen with the sale's button on it. The wait gives the screen time to settle
// before a test taps cards or reads texts.
void OpenScreen(Driver& game)
{
    TapWhenThere(game, "MixAndMatchSaleButton");
    game.Until("mixAndMatchSaleScreen");
    game.Wait(2);
}

// Picks add up over calls: {0, 1} and then {2} leave three cards chosen. The pause after a tap
// lets the screen take it in before the next tap or check.
void Pick(Driver& game, const std::vector<int>& cards)
{
    for (const int card : cards) {
        TapWhenThere(game, Card(card));
        game.Wait(0.5f);
    }
}

// Counts coin rewards alone, because the tests compare the result with the wallet; a pick without
// coins gives 0, and the wallet is then expected to stay as it was.
int CoinsOf(const std::vector<Reward>& rewards)
{
    int coins = 0;
    for (const Reward& reward : rewards)
        coins += reward.type == Reward::Type::COIN ? reward.amount : 0;
    return coins;
}

// Begins one win short of the level, so the same run sees the sale locked, opened by the win,
// over, and active again in its second schedule.
TEST(MixAndMatchSale, UnlocksAtItsLevelStoresTheRunningWindowAndOpensOnceAUtcDay)
{
    Driver game({.profile = PlayerAtLevel(39), .now = WEDNESDAY, .config = Settings()});
    game.Home();
    EXPECT_EQ(Sale().status(), Status::LOCKED);
    EXPECT_FALSE(game.IsVisible("MixAndMatchSaleButton"));

    EXPECT_TRUE(OpensAfterAWin(game, "mixAndMatchSaleScreen"));
    ASSERT_EQ(Sale().status(), Status::ACTIVE);
    EXPECT_EQ(Saved().startTime, WINDOW_START);
    EXPECT_EQ(Saved().endTime, WINDOW_END);
    // The id is the window's start as day, month and year without separators. It is also the text
    // from which the generator builds its seeds.
    EXPECT_EQ(Sale().startDateID(), "16122026");
    EXPECT_EQ(Saved().sets.size(), 3u) << "one set a purchase";
    for (const auto& set : Saved().sets)
        EXPECT_EQ(set.size(), 9u);
    EXPECT_FALSE(OpensAfterAWin(game, "mixAndMatchSaleScreen")) << "once a day";
    OpenScreen(game);
    EXPECT_TRUE(game.IsVisible(Card(8)));

    // A copy, because Restart loads the profile again and the comparison needs the sets as they
    // were before it.
    const auto sets = Saved().sets;
    game.Restart();
    game.Home();
    EXPECT_EQ(Saved().sets.size(), sets.size());
    // One card from the middle of the second set stands for the rest: sets dealt afresh with other
    // contents would most likely differ here.
    EXPECT_EQ(Saved().sets[1][4].amount, sets[1][4].amount) << "the window keeps its sets";
    SkipTo(game, WINDOW_END.AddSeconds(1));
    EXPECT_EQ(Sale().status(), Status::OVER);
    EXPECT_FALSE(game.IsVisible("MixAndMatchSaleButton"));
    // The first window ends on Friday at 11:00 and the next starts on Saturday at 11:00, so one
    // second past that start is enough to see the new window and its new id.
    SkipTo(game, DateTime(2026, 12, 19, 11, 0, 1));
    EXPECT_EQ(Sale().status(), Status::ACTIVE) << "the second schedule's Saturday window";
    EXPECT_EQ(Sale().startDateID(), "19122026");
}

TEST(MixAndMatchSale, ThePickIsPricedPaidOnceAndTheNextSetIsDealt)
{
    Driver game(Player());
    game.Home();
    OpenScreen(game);
    EXPECT_TRUE(game.IsVisible("BuyButtonDisabled"));
    Pick(game, {0, 1});
    EXPECT_FALSE(game.IsVisible("BuyButton")) << "two cards are too few";
    EXPECT_EQ(game.TextOf("ChooseTextContainer"), "Pick 1 more");
    Pick(game, {2});
    // Product and rewards are worked out from the same set and picks that the screen holds, so the
    // test depends on no particular deal.
    const std::string product = Sale().GetProductIdForCards(0, FIRST_THREE);
    EXPECT_EQ(game.TextOf("BuyButton/PriceText"), StoreManager::GetFormattedPriceString(product));
    const std::vector<Reward> rewards = Sale().GetRewardsForSelected(0, FIRST_THREE);
    const int coins = Coins();
    // Drops the events reported so far, so that the transaction read below belongs to this
    // purchase.
    game.TakeEvents();

    Buy(game, "BuyButton");
    const Json transaction = LastTransaction(game);
    EXPECT_EQ(transaction["saleName"], "mixSale");
    EXPECT_EQ(transaction["saleNum"], 1);
    EXPECT_EQ(transaction["saleId"], "16122026");
    EXPECT_EQ(transaction["transactionSource"], "mapIcon");
    EXPECT_EQ(Sale().numOfPurchased(), 1) << "counted from the history";
    EXPECT_EQ(Coins(), coins + CoinsOf(rewards)) << "the store pays the picked cards";
    game.Until("purchaseFeedback");
    game.Back();
    game.Wait(1);
    // The overlay follows once the thanks are closed, and it has to be tapped away before the
    // sale's screen can be checked again.
    ClaimRewardOverlay(game);
    game.Wait(2);
    EXPECT_EQ(Coins(), coins + CoinsOf(rewards)) << "the overlay only shows them";
    EXPECT_TRUE(game.IsVisible("mixAndMatchSaleScreen"));
    EXPECT_EQ(game.TextOf("AvailableTextContainer"), "Bundles left: 2/3");
    EXPECT_TRUE(game.IsVisible("BuyButtonDisabled")) << "the next set, none picked";
    EXPECT_EQ(ScreenManager::instance().currentScreenName(), "mixAndMatchSaleScreen");

    // The purchase now comes from the saved profile. Starting again must neither lose it from the
    // count nor pay its coins a second time.
    game.Restart();
    game.Home();
    EXPECT_EQ(Sale().numOfPurchased(), 1);
    EXPECT_EQ(Coins(), coins + CoinsOf(rewards));
}

// With one purchase allowed, the sale is over although the clock still stands inside the window,
// so both the screen and the button have to go at once.
TEST(MixAndMatchSale, TheLastPurchaseOfTheWindowClosesTheScreenUntilTheNext)
{
    Driver game(Player(1));
    game.Home();
    OpenScreen(game);
    Pick(game, FIRST_THREE);
    BuyAndCloseThanks(game, "BuyButton");
    ClaimRewardOverlay(game);
    game.Wait(3);
    EXPECT_EQ(ScreenManager::instance().currentScreenName(), "mainScreen");
    EXPECT_EQ(Sale().status(), Status::OVER);
    EXPECT_FALSE(game.IsVisible("MixAndMatchSaleButton"));
}

TEST(MixAndMatchSale, APickWhosePaymentClearsAtTheNextStartIsCountedThen)
{
    Driver game(Player());
    game.Home();
    OpenScreen(game);
    Pick(game, FIRST_THREE);
    // Only the coin part of the pick is passed on, since the helper checks the wallet and the
    // count of purchases.
    const int coins = CoinsOf(Sale().GetRewardsForSelected(0, FIRST_THREE));
    // The count is passed as a function because the helper reads it before the payment and again
    // after each of its two restarts.
    ExpectDeferredStepCreditedAtNextStart(
        game, "BuyButton", [] { return Sale().numOfPurchased(); }, coins);
}

TEST(MixAndMatchSale, AScreenLeftOpenPastItsWindowLeadsHomeHavingSoldNothing)
{
    Driver game(Player());
    game.Home();
    // The last minute of the window leaves time for the screen to open and for three cards to be
    // picked before the sale ends.
    SkipTo(game, WINDOW_END.AddSeconds(-60));
    game.Until("mixAndMatchSaleScreen"); // by itself, on a new UTC day
    game.Wait(2);
    // A full pick makes the purchase ready to go, so what stops it below is the end of the window
    // and not a missing card.
    Pick(game, FIRST_THREE);
    const int purchased = Sale().numOfPurchased();
    SkipTo(game, WINDOW_END.AddSeconds(5));
    game.Wait(2);
    EXPECT_FALSE(game.IsVisible("mixAndMatchSaleScreen"));
    EXPECT_FALSE(game.IsVisible("TestStoreSheet"));
    EXPECT_EQ(Sale().numOfPurchased(), purchased);
}

// The set on offer is found by the number of purchases. With one set saved and one purchase made,
// index 1 lies past the end, so there is no current set although the configuration allows three
// purchases.
TEST(MixAndMatchSale, MorePurchasesThanTheWindowDealtSetsForBuyNothingMore)
{
    Json profile = PlayerAtLevel(45);
    const Json card = Json::Object({{"type", "coin"}, {"amount", 1000}, {"totalItemValue", 1}});
    Json set = Json::Array();
    for (int i = 0; i < 9; ++i)
        set.Add(card);
    // The saved start and end match the running window, so the sale keeps this single set instead
    // of dealing three new ones.
    profile.Set("mixAndMatchSale",
        Json::Object(
            {{"startTime", JSONUtils::EncodeDate(WINDOW_START)}, {"endTime", JSONUtils::EncodeDate(WINDOW_END)},
                {"sets", Json::Array({set})}, {"alreadySentSaleSet", true}}));
    // Dated one hour into the window, at 12:00 on Wednesday, so that it counts as a purchase of
    // this window.
    profile.Set("previousPurchases",
        Json::Object({{"purchases",
            Json::Array({Json::Object(
                {{"product", "mixAndMatchSale2"}, {"date", JSONUtils::EncodeDate(WINDOW_START.AddHours(1))}})})}}));
    Driver game({.profile = profile, .now = WEDNESDAY, .config = Settings(3)});
    game.Home();
    EXPECT_EQ(Sale().numOfPurchased(), 1);
    EXPECT_FALSE(Sale().canPurchase()) << "the window dealt one set when it allowed one purchase";
    EXPECT_EQ(Sale().status(), Status::OVER);
    EXPECT_EQ(Sale().currentSet(), nullptr);
}

// The values of the picked cards are added up and the discount taken off before a product is
// chosen: 2 + 3 + 4 = 9 at 0.5 leaves 4.5, which gives product 3, while 2.5 + 2.5 = 5 without a
// discount gives product 4. A value of 0.4 lies below the lowest price point and gives the number
// -1.
TEST(MixAndMatchSale, PricesTheDiscountedValueAtThePricePointBelowIt)
{
    Driver game(Player());
    game.Home();
    const struct {
        std::vector<float> values;
        float discount;
        const char* product;
    } cases[] = {
        {{2, 3, 4}, 0.5f, "mixAndMatchSale3"},
        {{10}, 0, "mixAndMatchSale9"},
        {{2.5f, 2.5f}, 0, "mixAndMatchSale4"},
        {{0.4f}, 0, "mixAndMatchSale-1"},
    };
    for (const auto& [values, discount, product] : cases) {
        std::vector<MixAndMatchSetItem> set;
        std::vector<int> picked;
        for (const float value : values) {
            // The index is taken before the card is added, so it is the place that card will have;
            // the whole set ends up picked.
            picked.push_back(static_cast<int>(set.size()));
            set.push_back({.type = Reward::Type::MAGNET, .amount = 1, .totalItemValue = value});
        }
        // Replaces the dealt sets by this one, which is why the calls below ask for set 0.
        Saved().sets = {set};
        Config::instance().SetValue("mixAndMatchSale.discount", discount);
        EXPECT_EQ(Sale().GetProductIdForCards(0, picked), product) << values.size() << " at " << discount;
    }
    // The last case is still in place here, so card 0 is the one worth 0.4 that matched no price
    // point.
    EXPECT_EQ(Sale().GetPriceStringForCards(0, {0}), "") << "no product, no price";
}

TEST(MixAndMatchSale, AnyWeekdayNumberFromTheConfigurationCountsRoundTheWeek)
{
    const DateTime tuesday(2026, 12, 15, 9, 0, 0);
    const TimeSpan duration = TimeSpan::FromHours(6);
    // The two largest ints leave 0 and 1 when divided by 7. Day arithmetic done on them before the
    // reduction could leave the range of an int.
    for (const int day : {INT32_MAX - 1, INT32_MAX})
        EXPECT_EQ(MixAndMatchSaleManger::GetNextStartTime(tuesday, day, duration),
            MixAndMatchSaleManger::GetNextStartTime(tuesday, day % 7, duration))
            << day;
}

// A seed is the date's digits followed by the index's digits, not their sum: 31122026 and 10 give
// 3112202610. That is more than a 32 bit int holds, hence the int64_t.
TEST(MixAndMatchSet, SeedsKeepTheirValueAndTheLongerOnesDoNotOverflow)
{
    EXPECT_EQ(Generator::SeedOf("15122026", 0), 151220260);
    EXPECT_EQ(Generator::SeedOf("15122026", 1), 151220261);
    EXPECT_EQ(Generator::SeedOf("31122026", 10), int64_t{3112202610});
}

TEST(MixAndMatchSet, OneSeedDealsOneSetInBoundsAndLeavesTheSharedSequenceAlone)
{
    Driver game(Player());
    game.Home();
    const Json file = JSONUtils::LoadResource(Generator::PATH);
    // A real segment from the resource, so the bounds and amounts checked below are those the sale
    // is dealt from. No default set is passed, which means the nine items must come from the draw
    // itself.
    const Generator::SaleSetData data = Generator::ReadSaleSetData(file["saleDataByHabit"][size_t{3}]);
    const std::vector<std::pair<Reward::Type, int>> none;

    Random& shared = Random::shared();
    // Equal states before and after show that the set is drawn from a generator of its own;
    // drawing from the shared one would shift the random numbers of everything that uses it.
    const uint64_t before = shared.state();
    const auto first = Generator::GetRewardsSet(151220260, data, none);
    EXPECT_EQ(shared.state(), before);
    const auto again = Generator::GetRewardsSet(151220260, data, none);
    ASSERT_EQ(first.size(), 9u);
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].type, again[i].type);
        EXPECT_EQ(first[i].amount, again[i].amount);
    }
    EXPECT_TRUE(Generator::IsSetValid(first, data.bounds));
    EXPECT_TRUE(std::ranges::any_of(first, [](const auto& item) { return item.type == Reward::Type::COIN; }))
        << "coins are a must";
    const auto other = Generator::GetRewardsSet(151220261, data, none);
    // Two sets count as the same when both amounts and types agree place by place, so a difference
    // in either is enough.
    EXPECT_FALSE(std::ranges::equal(first, other, {}, &MixAndMatchSetItem::amount, &MixAndMatchSetItem::amount)
        && std::ranges::equal(first, other, {}, &MixAndMatchSetItem::type, &MixAndMatchSetItem::type));
}

// The default set lists types and amounts, and the value of an item comes from the segment's data:
// 3 magnets at 1 make 3, and 2 undos at 2 make 4. A type the segment does not list is dropped,
// which shortens the set.
TEST(MixAndMatchSet, OutOfBoundsDrawsFallBackToTheDefaultSetLessWhatTheSegmentCannotPrice)
{
    Driver game(Player());
    game.Home();
    Generator::SaleSetData data;
    // A drawn magnet is worth at least 1, which is already above an upper bound of 0.
    data.bounds = {.upperBound = 0, .lowerBounds = {0, 0}};
    data.itemsData = {{Reward::Type::MAGNET, {.singleItemValue = 1, .minimumAmount = 1, .maximumAmount = 2}},
        {Reward::Type::UNDO, {.singleItemValue = 2, .minimumAmount = 1, .maximumAmount = 2, .isTenDivider = true}}};
    const auto set = Generator::GetRewardsSet(
        7, data, {{Reward::Type::MAGNET, 3}, {Reward::Type::SHUFFLE, 1}, {Reward::Type::UNDO, 2}});
    ASSERT_EQ(set.size(), 2u) << "the shuffle has no value in the segment";
    for (const auto& item : set)
        EXPECT_FLOAT_EQ(item.totalItemValue, item.type == Reward::Type::MAGNET ? 3 : 4);
    // With isTenDivider the amount is a multiple of ten, and there is none between 5 and 9.
    EXPECT_EQ(Generator::GetRandomQuantitySetItem(
                  Reward::Type::UNDO, {.minimumAmount = 5, .maximumAmount = 9, .isTenDivider = true})
                  .amount,
        0)
        << "a range within one ten gives 0";
}

TEST(MixAndMatchSale, AMissingSegmentLeavesTheSaleOut)
{
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path overlay
        = std::filesystem::temp_directory_path() / fmt::format("mixAndMatchSegments{}", ::getpid());
    const std::filesystem::path file = overlay / "features/sales/offers/JSON/MixAndMatch.json";
    std::filesystem::create_directories(file.parent_path());
    // With neither a segment to draw from nor a default set to fall back on, nothing can be dealt.
    // The sale then has to report itself over instead of showing an empty screen.
    Files::WriteAt(file, R"({"saleDataByHabit": [], "defaultSet": []})");
    DriverOptions options = Player();
    // Set before the driver is built, since the data is read as the game starts.
    options.dataOverlay = overlay;
    Driver game(options);
    game.Home();
    EXPECT_TRUE(Saved().sets.empty());
    EXPECT_EQ(Sale().status(), Status::OVER);
    EXPECT_FALSE(game.IsVisible("MixAndMatchSaleButton"));
}

} // namespace
} // namespace rummage
