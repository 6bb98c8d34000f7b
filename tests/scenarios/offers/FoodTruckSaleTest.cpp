/*
 * Walks the food truck sale from its free step over its paid cards to the final reward, and checks
 * that each is paid once, also across restarts and past the sale's end. `Player` writes a save
 * with the step, the two cards on offer and a fixed seed; the tests then tap cards, claim the
 * reward overlay and compare the manager, the saved section and the coins. Free steps and the
 * final reward count only from their claim, whereas a bought card counts with the store's result,
 * and its overlay merely shows it. Expected rewards are mostly read before a tap, because a step
 * changes the cards.
 */
#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "base/JSONUtils.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/io/Files.h"
#include "engine/scene/Object.h"
#include "features/sales/offers/foodtruck/FoodTruckSaleManager.h"
#include "features/sales/offers/foodtruck/FoodTruckSalePopup.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/sales/ProfileOfferSales.h"
#include "tests/scenarios/offers/OfferSaleScenario.h"

#include <unistd.h>

#include <filesystem>

namespace rummage {
namespace {

using Status = FoodTruckSaleStatus;
using ESet = FoodTruckSaleManager::ESet;

/// A Saturday inside the sale from Friday 2026-12-18 11:00 to Monday 2026-12-21 11:00 UTC, of ISO week 51.
const DateTime SATURDAY = DateTime(2026, 12, 19, 12, 0, 0);
const DateTime SALE_START = DateTime(2026, 12, 18, 11, 0, 0);
const DateTime SALE_END = DateTime(2026, 12, 21, 11, 0, 0);
/// A player of no known habit gets the third ladder: five paid steps.
constexpr int PAID_STEPS = 5;

FoodTruckSaleManager& Sale()
{
    return FoodTruckSaleManager::instance();
}

// Gives the profile's own section by reference, so each check sees its current values and not a
// copy made earlier in the test.
ProfileFoodTruckSale& Saved()
{
    return Profile::instance().foodTruckSale();
}

// Only builds the path, so `Buy(2)` is "SaleCard02/BuyButton". The call `Buy(game, path)` is
// another overload, which makes the purchase.
std::string Buy(int card)
{
    return fmt::format("SaleCard0{}/BuyButton", card);
}

std::string Free(int card)
{
    return fmt::format("SaleCard0{}/FreeButton", card);
}

// Counts coins and leaves out other kinds of reward, as the tests compare the sum with the coin
// balance.
int CoinsOf(const std::vector<Reward>& rewards)
{
    int coins = 0;
    for (const Reward& reward : rewards)
        coins += reward.type == Reward::Type::COIN ? reward.amount : 0;
    return coins;
}

/// The sale switched on, room for its button on the right, and no other sale's popup taking its turn at home.
Json RoomOnTheRight()
{
    return Json::Object({{"foodTruckSale.enabled", true}, {"flashSale.enabled", false},
        {"removeAdsSale.enabled", false}, {"endlessSale.enabled", false}, {"customEndlessSale.enabled", false},
        {"chainSale.enabled", false}, {"starSale.enabled", false}, {"segmentedSale.enabled", false},
        {"generalStoreSale.midweekEnabled", false}, {"generalStoreSale.weekendEnabled", false}});
}

/// A player past the sale's level; with `taken` steps of this week's sale taken and cards `a` and `b` on offer.
DriverOptions Player(int taken = -1, const char* a = "", const char* b = "", DateTime now = SATURDAY)
{
    Json profile = PlayerAtLevel(40);
    // A count of -1 writes no entry, so the manager prepares the sale itself, while 0 writes this
    // week's sale with nothing taken yet. The count then runs from 0, the free step, through 1 to
    // 5, the paid cards, to 6, when only the final reward is left. The ID, the start and the end
    // all name the week of `SATURDAY`.
    if (taken >= 0) {
        profile.Set("foodTruckSale",
            Json::Object({{"currentSaleId", "512026"}, {"currentSaleNum", taken},
                {"startTime", JSONUtils::EncodeDate(SALE_START)}, {"endTime", JSONUtils::EncodeDate(SALE_END)},
                {"cardAProduct", a}, {"cardBProduct", b}, {"randomizationSeed", 77}}));
    }
    return {.profile = profile, .now = now, .config = RoomOnTheRight()};
}

void OpenPopup(Driver& game)
{
    TapWhenThere(game, "FoodTruckSaleButton");
    game.Until("foodTruckSalePopup");
}

// Null while the popup is not open, so a caller must check the result if the popup may have
// closed.
const FoodTruckSalePopup* Popup()
{
    return PopupManager::instance().GetPopup<FoodTruckSalePopup>("foodTruckSalePopup");
}

/// Waits for a step's sequence to play out after its claim.
void Settle(Driver& game)
{
    game.Wait(2.5f);
}

TEST(FoodTruckSale, UnlocksAtItsLevelOpensOnceARunAndTakesTheFreeStepAtTheClaim)
{
    Driver game({.profile = PlayerAtLevel(34), .now = SATURDAY, .config = RoomOnTheRight()});
    game.Home();
    EXPECT_EQ(Sale().status(), Status::LOCKED);
    EXPECT_FALSE(game.IsVisible("FoodTruckSaleButton"));

    EXPECT_TRUE(OpensAfterAWin(game, "foodTruckSalePopup")) << "it opens by itself once a run";
    ASSERT_EQ(Sale().status(), Status::ACTIVE);
    EXPECT_EQ(Sale().startTime(), SALE_START);
    EXPECT_EQ(Sale().endTime(), SALE_END);
    EXPECT_EQ(Sale().startDateID(), "512026");
    EXPECT_FALSE(OpensAfterAWin(game, "foodTruckSalePopup"));

    OpenPopup(game);
    EXPECT_TRUE(game.IsVisible(Free(1)));
    EXPECT_FALSE(game.IsVisible(Buy(1)));
    EXPECT_TRUE(game.IsVisible("Progress01/CompleteIcon")) << "the step on offer counts as reached";
    // The free step counts too: 1 free and 5 paid make the 6 markers, and a seventh must not show.
    EXPECT_FALSE(game.IsVisible("Progress07")) << "six steps for five paid ones";
    // The manager is asked by set and not by step, so the rewards must be read while the card is
    // still on offer. After the claim the same call would describe the next card B.
    const std::vector<Reward> free = Sale().GetSaleRewards(ESet::SetB);
    const int coins = Coins();
    TapWhenThere(game, Free(2));
    game.WaitFor("the overlay", [&] { return game.IsVisible("RewardOverlayGeneric"); });
    EXPECT_EQ(Sale().currentSaleNum(), 0) << "the free step is taken with its claim";
    ClaimRewardOverlay(game);
    Settle(game);
    EXPECT_EQ(Sale().currentSaleNum(), 1);
    EXPECT_EQ(Coins(), coins + CoinsOf(free));
    EXPECT_EQ(game.TextOf(Buy(1) + "/PriceText"), "$1.99") << "then the ladder's first cards, for sale";
    EXPECT_EQ(game.TextOf(Buy(2) + "/PriceText"), "$2.99");
    EXPECT_FALSE(game.IsVisible(Free(1)));

    game.Restart();
    game.Home();
    EXPECT_EQ(Coins(), coins + CoinsOf(free));
    EXPECT_EQ(Sale().currentSaleNum(), 1);
}

TEST(FoodTruckSale, ABoughtCardIsPaidOnceAndNamesTheNextTwoCards)
{
    Driver game(Player(1, "foodTruckSale01", "foodTruckSale02"));
    game.Home();
    OpenPopup(game);
    const std::vector<Reward> card = Sale().GetSaleRewards(ESet::SetB);
    const int coins = Coins();
    game.TakeEvents();
    Buy(game, Buy(2));
    const Json transaction = LastTransaction(game);
    EXPECT_EQ(transaction["saleName"], "foodTruckSale");
    // The transaction carries the step at which the card was sold, 1, although the manager's count
    // has already gone on to 2.
    EXPECT_EQ(transaction["saleNum"], 1);
    EXPECT_EQ(transaction["saleSet"], "2");
    EXPECT_EQ(transaction["saleId"], "512026");
    EXPECT_EQ(Sale().currentSaleNum(), 2) << "the store's result takes the step";
    EXPECT_EQ(Coins(), coins + CoinsOf(card)) << "the store pays the card";
    ClaimRewardOverlay(game);
    Settle(game);
    EXPECT_EQ(Coins(), coins + CoinsOf(card)) << "the overlay only shows it";
    // The bought product decides what comes next: "foodTruckSale02" leads to "foodTruckSale04" as
    // card A and "foodTruckSale03" as card B. These names are saved, so the same cards are on
    // offer after a restart.
    EXPECT_EQ(Saved().cardAProduct, "foodTruckSale04") << "card B's product names the next pair";
    EXPECT_EQ(Saved().cardBProduct, "foodTruckSale03");
    EXPECT_EQ(game.TextOf(Buy(1) + "/PriceText"), "$4.99");

    game.Restart();
    game.Home();
    EXPECT_EQ(Sale().currentSaleNum(), 2);
    EXPECT_EQ(Coins(), coins + CoinsOf(card));
}

TEST(FoodTruckSale, TicketsAndDecorationsFollowTheStepsInTheSaleOwnOrderAcrossRestarts)
{
    // Three steps are taken here, the free one and two paid ones. The save's fixed seed is what
    // lets the layout be compared before and after the restart.
    Driver game(Player(3, "foodTruckSale05", "foodTruckSale06"));
    game.Home();
    OpenPopup(game);
    const std::vector<std::vector<int>> layout = Popup()->DecorationsOf(PAID_STEPS + 1);
    ASSERT_EQ(layout.size(), 6u);
    size_t used = 0;
    for (const std::vector<int>& step : layout)
        used += step.size();
    // Seven decorations over six steps mean that at least one step has more than one, so the sizes
    // are summed and the steps are not counted.
    EXPECT_EQ(used, 7u) << "all seven decorations over six steps";
    // With three steps taken, tickets 1 to 3 are stamped and 4 to 6 are not. Number 7 is one
    // beyond the six steps and must have no stamp either.
    for (int ticket = 1; ticket <= 7; ++ticket)
        EXPECT_EQ(game.IsVisible(fmt::format("ProgressionContainer0{}/Stamp", ticket)), ticket <= 3) << ticket;
    EXPECT_FALSE(game.IsVisible("ProgressionContainer07"));
    // The layout counts decorations from 0 and the scene objects from 1, so index 4 would be
    // "DecorationStep05". A decoration of the first step is used because that step is already
    // taken.
    const int taken = layout[0].front() + 1;
    EXPECT_TRUE(game.IsVisible(fmt::format("DecorationStep0{}/Food", taken)));

    game.Restart();
    game.Home();
    OpenPopup(game);
    EXPECT_EQ(Popup()->DecorationsOf(PAID_STEPS + 1), layout) << "the saved seed keeps the order";
    EXPECT_TRUE(game.IsVisible(fmt::format("DecorationStep0{}/Food", taken)));
}

TEST(FoodTruckSale, TheLastCardReadiesTheFinalRewardWhichClosesTheSaleOnce)
{
    // The fifth and last paid card is on offer, so one purchase raises the count from 5 to 6 and
    // makes the final reward ready.
    Driver game(Player(PAID_STEPS, "foodTruckSale09", "foodTruckSale10"));
    game.Home();
    OpenPopup(game);
    EXPECT_FALSE(game.IsVisible("BottomBarPanel/ClaimButton"));
    Buy(game, Buy(1));
    ClaimRewardOverlay(game);
    Settle(game);
    EXPECT_TRUE(Sale().IsReadyToClaim());
    EXPECT_FALSE(game.IsVisible("SaleCard01/BuyButton")) << "no cards are left";
    EXPECT_FALSE(game.IsVisible("Progress01"));
    EXPECT_TRUE(game.IsVisible("FoodTruckSaleButton/ClaimButton"));

    // Read after the last card has been paid and claimed, so that the change measured below is the
    // final reward alone.
    const int coins = Coins();
    const int finalCoins = CoinsOf(Sale().GetFinalRewards());
    TapWhenThere(game, "BottomBarPanel/ClaimButton");
    game.WaitFor("the overlay", [&] { return game.IsVisible("RewardOverlayGeneric"); });
    EXPECT_FALSE(Saved().isClaimed) << "the flag goes with the grant";
    ClaimRewardOverlay(game);
    game.Wait(2);
    EXPECT_TRUE(Saved().isClaimed);
    EXPECT_EQ(Coins(), coins + finalCoins);
    EXPECT_FALSE(game.IsVisible("foodTruckSalePopup"));
    EXPECT_EQ(Sale().status(), Status::OVER);
    EXPECT_FALSE(game.IsVisible("FoodTruckSaleButton"));

    game.Restart();
    game.Home();
    EXPECT_EQ(Coins(), coins + finalCoins);
    // The claimed sale stays over until its window ends. Then the count and the claimed flag are
    // cleared for the sale that starts on 2026-12-25.
    SkipTo(game, SALE_END.AddSeconds(1));
    EXPECT_EQ(Sale().startTime(), SALE_START.AddDays(7)) << "the next week's sale is prepared afresh";
    EXPECT_EQ(Sale().currentSaleNum(), 0);
    EXPECT_FALSE(Saved().isClaimed);
}

TEST(FoodTruckSale, AKillBeforeTheClaimLosesNeitherTheFreeStepNorTheFinalReward)
{
    {
        // The block ends this driver before the second one below is created, so the two runs do
        // not overlap.
        Driver game(Player(0, "foodTruckSale01", "foodTruckSale02"));
        game.Home();
        OpenPopup(game);
        const int coins = Coins();
        const int free = CoinsOf(Sale().GetSaleRewards(ESet::SetA));
        TapWhenThere(game, Free(1));
        game.WaitFor("the overlay", [&] { return game.IsVisible("RewardOverlayGeneric"); });
        // The overlay is open but not claimed when the game restarts. The step must still be 0,
        // and the later claim must pay one free reward and not two.
        game.Restart();
        game.Home();
        EXPECT_EQ(Sale().currentSaleNum(), 0);
        OpenPopup(game);
        TapWhenThere(game, Free(1));
        ClaimRewardOverlay(game);
        Settle(game);
        EXPECT_EQ(Sale().currentSaleNum(), 1);
        EXPECT_EQ(Coins(), coins + free);
    }
    // A count of 6 means that the free step and all five cards are taken, so the popup shows the
    // claim button at once.
    Driver game(Player(PAID_STEPS + 1, "foodTruckSale09", "foodTruckSale10"));
    game.Home();
    OpenPopup(game);
    const int coins = Coins();
    TapWhenThere(game, "BottomBarPanel/ClaimButton");
    game.WaitFor("the overlay", [&] { return game.IsVisible("RewardOverlayGeneric"); });
    game.Restart();
    game.Home();
    EXPECT_FALSE(Saved().isClaimed);
    EXPECT_EQ(Sale().status(), Status::ACTIVE);
    OpenPopup(game);
    TapWhenThere(game, "BottomBarPanel/ClaimButton");
    ClaimRewardOverlay(game);
    game.Wait(2);
    EXPECT_EQ(Coins(), coins + CoinsOf(Sale().GetFinalRewards()));
}

TEST(FoodTruckSale, ACardWhosePaymentClearsAtTheNextStartIsCreditedThen)
{
    Driver game(Player(2, "foodTruckSale03", "foodTruckSale04"));
    game.Home();
    OpenPopup(game);
    // The expected coins are an argument and so are worked out before the helper runs, while card
    // A is still "foodTruckSale03". Read after the credit, they would be those of the next card.
    ExpectDeferredStepCreditedAtNextStart(
        game, Buy(1), [] { return Sale().currentSaleNum(); }, CoinsOf(Sale().GetSaleRewards(ESet::SetA)));
    EXPECT_EQ(Saved().cardAProduct, "foodTruckSale05");
}

TEST(FoodTruckSale, APopupLeftOpenPastItsSaleClosesHavingTakenNothingOfTheNext)
{
    // The sale has 40 seconds left, enough to open the popup before the skip carries it past the
    // end.
    Driver game(Player(1, "foodTruckSale01", "foodTruckSale02", SALE_END.AddSeconds(-40)));
    game.Home();
    OpenPopup(game);
    SkipTo(game, SALE_END.AddSeconds(5));
    game.Wait(2);
    EXPECT_FALSE(game.IsVisible("foodTruckSalePopup"));
    // This must hold before the count is checked: only when the next week's sale is in place does
    // a count of 0 show that it was left alone.
    ASSERT_EQ(Saved().startTime, SALE_START.AddDays(7));
    EXPECT_FALSE(game.IsVisible("TestStoreSheet"));
    EXPECT_EQ(Sale().currentSaleNum(), 0) << "next week's sale is left alone";
}

TEST(FoodTruckSale, AClaimBegunBeforeTheEndIsPaidAtTheTapAndLeavesTheNextSaleAlone)
{
    // Each case gives the saved step, the taps that lead to the overlay and a function for the
    // reward. The reward is a function because the manager can answer only once the case's driver
    // has loaded its save; a lambda without captures converts to the plain function pointer.
    const struct {
        const char* what;
        int taken;
        std::vector<std::string> taps;
        std::vector<Reward> (*rewards)();
    } cases[] = {
        {"the free step", 0, {Free(1)}, [] { return Sale().GetSaleRewards(ESet::SetA); }},
        {"a bought card", 1, {Buy(1), "TestStoreSheet/BuyButton"}, [] { return Sale().GetSaleRewards(ESet::SetA); }},
        {"the final reward", PAID_STEPS + 1, {"BottomBarPanel/ClaimButton"}, [] { return Sale().GetFinalRewards(); }},
    };
    for (const auto& claim : cases) {
        SCOPED_TRACE(claim.what);
        Driver game(Player(claim.taken, "foodTruckSale01", "foodTruckSale02", SALE_END.AddSeconds(-40)));
        game.Home();
        OpenPopup(game);
        // The expected balance is fixed before the first tap, while the ended-to-be sale and its
        // cards are still the current ones. After the skip the manager would answer for the next
        // week.
        const int coins = Coins() + CoinsOf(claim.rewards());
        for (const std::string& tap : claim.taps)
            TapWhenThere(game, tap);
        // The overlay has to be up before the clock passes the end. Otherwise the popup would
        // close by itself, as in the test before, and there would be no claim to finish.
        game.WaitFor("the overlay", [&] { return game.IsVisible("RewardOverlayGeneric"); });
        SkipTo(game, SALE_END.AddSeconds(5));
        game.Wait(2);
        ASSERT_TRUE(Popup());
        EXPECT_EQ(
            Popup()->object().Find("TimerText")->Get<Text>()->text(), StringManager::GetString("foodTruckSaleEnded"))
            << "the popup beneath the claim says that its sale is over";
        // The claim closes the popup with no step of the ended sale: its cards do not come back.
        bool cardsCameBack = false;
        // The callback looks at the popup while the claim is carried out, and `|=` keeps a single
        // sighting even if the cards are gone again at the end. The popup may close meanwhile,
        // hence the test for null on each call.
        ClaimRewardOverlay(game, [&] {
            const Object* cards = Popup() ? Popup()->object().Find("SaleCardsContainer") : nullptr;
            cardsCameBack |= cards && cards->isActiveInHierarchy() && cards->Get<Animator>()->IsIn("Out");
        });
        game.Wait(3);
        EXPECT_FALSE(cardsCameBack);
        EXPECT_FALSE(game.IsVisible("foodTruckSalePopup"));
        EXPECT_EQ(Coins(), coins) << "what the overlay shows is paid";
        EXPECT_EQ(Saved().startTime, SALE_START.AddDays(7));
        EXPECT_EQ(Sale().currentSaleNum(), 0) << "next week's sale is left alone";
        EXPECT_FALSE(Saved().isClaimed);
    }
}

TEST(FoodTruckSale, ItsWindowEndsAtTheFirstMondayElevenAfterItIsPrepared)
{
    // The cases are a Wednesday before the sale, the last Monday two hours before the end, the end
    // itself, and a Wednesday whose sale starts in the new year. At exactly 11:00 on Monday the
    // next week's sale is already prepared, so its end is 7 days later. The last ID joins ISO week
    // 53 with the calendar year 2027.
    const struct {
        DateTime now;
        DateTime end;
        const char* id;
    } cases[] = {
        {DateTime(2026, 12, 16, 9, 0, 0), SALE_END, "512026"},
        {DateTime(2026, 12, 21, 9, 0, 0), SALE_END, "512026"},
        {SALE_END, SALE_END.AddDays(7), "522026"},
        {DateTime(2026, 12, 30, 12, 0, 0), DateTime(2027, 1, 4, 11, 0, 0), "532027"},
    };
    for (const auto& [now, end, id] : cases) {
        Driver game(Player(-1, "", "", now));
        game.Home();
        EXPECT_EQ(Sale().endTime(), end) << now.ToString();
        EXPECT_EQ(Sale().startDateID(), id) << now.ToString();
        // The sale is active from one `WINDOW` before its end. With three days, as from
        // `SALE_START` to `SALE_END`, only the second case is inside; the others are still waiting
        // for their Friday.
        EXPECT_EQ(Sale().status(), now >= end - FoodTruckSaleManager::WINDOW ? Status::ACTIVE : Status::OVER);
    }
}

TEST(FoodTruckSale, MissingDataLeavesOutTheCardOrTheSale)
{
    {
        // Card B names a product that the data does not have. Its button is hidden and its rewards
        // are empty, while card A is still sold.
        Driver game(Player(1, "foodTruckSale01", "noSuchCard"));
        game.Home();
        OpenPopup(game);
        EXPECT_TRUE(game.IsVisible(Buy(1)));
        EXPECT_FALSE(game.IsVisible(Buy(2))) << "a card the data lacks is not sold";
        EXPECT_TRUE(Sale().GetSaleRewards(ESet::SetB).empty());
    }
    // The process ID in the directory's name keeps test processes that run at the same time from
    // sharing it.
    const std::filesystem::path overlay
        = std::filesystem::temp_directory_path() / fmt::format("foodTruckLadder{}", ::getpid());
    const std::filesystem::path file = overlay / "features/sales/offers/JSON/FoodTruckSale.json";
    std::filesystem::create_directories(file.parent_path());
    // The data is valid JSON with its sections present but empty, so there is no ladder for any
    // habit. It must be written before the driver is created, which takes the directory as an
    // overlay in its options.
    Files::WriteAt(file, R"({"products": [], "nextProducts": {}, "salesModifiers": {}, "habits": {}})");
    DriverOptions options = Player();
    options.dataOverlay = overlay;
    Driver game(options);
    game.Home();
    EXPECT_EQ(Sale().status(), Status::OVER) << "no ladder, no sale";
    EXPECT_FALSE(game.IsVisible("FoodTruckSaleButton"));
}

} // namespace
} // namespace rummage
