/*
 * Plays the chain sale through the running game and compares the sale manager, the coin balance
 * and the visible objects with what each step should give. A `Driver` starts from a prepared save,
 * `OpenPopup` goes from the home button to the popup, and `Settle` waits between steps until the
 * popup's state is idle again. Restarting the driver in mid-test shows what was saved and that no
 * reward is paid twice.
 */
#include "app/windows/PopupManager.h"
#include "engine/io/Files.h"
#include "features/sales/offers/chain/ChainSaleManager.h"
#include "features/sales/offers/chain/ChainSalePopup.h"
#include "profile/sales/ProfileOfferSales.h"
#include "tests/scenarios/offers/OfferSaleScenario.h"

namespace rummage {
namespace {

using Status = ChainSaleStatus;

/// The driver's first day lies in the sale "keysOfWinter", 2026-12-14 11:00 to 2026-12-21 11:00 UTC.
const DateTime SALE_END = DateTime(2026, 12, 21, 11, 0, 0);
/// Its final reward, of template "0".
constexpr int FINAL_COINS = 2500;

ChainSaleManager& Sale()
{
    return ChainSaleManager::instance();
}

// Steps count from 1 and the zero in the path is fixed, so `Step(2)` gives
// "ChainSaleElement02/PriceButton".
std::string Step(int saleNum)
{
    return fmt::format("ChainSaleElement0{}/PriceButton", saleNum);
}

/// The right side has room for its button, and no other sale's popup takes its turn at home.
Json RoomOnTheRight()
{
    return Json::Object(
        {{"flashSale.enabled", false}, {"removeAdsSale.enabled", false}, {"customEndlessSale.enabled", false},
            {"generalStoreSale.midweekEnabled", false}, {"generalStoreSale.weekendEnabled", false},
            {"foodTruckSale.enabled", false}, {"mixAndMatchSale.enabled", false}});
}

/// A player past the sale's level, who has collected `collected` steps of the running sale.
DriverOptions Player(int collected = 0)
{
    Json profile = PlayerAtLevel(35);
    // With no step collected the save has no chain sale entry at all, and the manager has to begin
    // the sale itself.
    if (collected > 0) {
        profile.Set("chainSale",
            Json::Object(
                {{"currentSaleID", "keysOfWinter"}, {"itemsCollected", collected}, {"currentSaleTemplate", "0"}}));
    }
    return {.profile = profile, .config = RoomOnTheRight()};
}

void OpenPopup(Driver& game)
{
    TapWhenThere(game, "ChainSaleButton");
    game.Until("chainSale");
}

// A popup that is not open reads as IDLE, so `Settle` also returns once the popup has closed. It
// does not prove that the popup is there.
ChainSalePopup::State PopupState()
{
    const ChainSalePopup* popup = PopupManager::instance().GetPopup<ChainSalePopup>("chainSale");
    return popup ? popup->state() : ChainSalePopup::State::IDLE;
}

/// Waits for the collect sequence to end.
void Settle(Driver& game)
{
    game.WaitFor("the sequence", [&] { return PopupState() == ChainSalePopup::State::IDLE; });
}

TEST(ChainSale, UnlocksAtItsLevelAndPlaysItsFiveStepsToTheFinalReward)
{
    Driver game({.profile = PlayerAtLevel(29), .config = RoomOnTheRight()});
    game.Home();
    EXPECT_EQ(Sale().status(), Status::LOCKED);
    game.Play();
    game.Win();
    game.Home();
    ASSERT_EQ(Sale().status(), Status::ACTIVE);
    EXPECT_EQ(Sale().currentSale()->id, "keysOfWinter");
    EXPECT_TRUE(game.IsVisible("ChainSaleButton"));

    OpenPopup(game);
    EXPECT_EQ(game.TextOf("ChainSaleElement03/DiscountText"), "-50%");
    EXPECT_FALSE(game.IsVisible("ChainSaleElement01/DiscountBadge")) << "a free step has no discount";
    int coins = Coins();
    // Step 2 is tapped while step 1 is next. The wait gives a wrong credit or a store sheet time
    // to appear before the checks.
    TapWhenThere(game, "ChainSaleElement02/PriceButtonDisabled");
    game.Wait(1);
    EXPECT_EQ(Sale().itemsCollected(), 0) << "a step that is not the next one does nothing";
    EXPECT_FALSE(game.IsVisible("TestStoreSheet"));

    TapWhenThere(game, Step(1));
    Settle(game);
    coins += 200;
    EXPECT_EQ(Sale().itemsCollected(), 1);
    EXPECT_FALSE(game.IsVisible("Key01"));
    EXPECT_TRUE(game.IsVisible("Key02"));
    for (const int step : {2, 3, 4}) {
        Buy(game, Step(step));
        // Step 4 is not settled, because its purchase leads into the final reward's overlay, which
        // waits for a claim. The count stays at 4 until that claim and then becomes 5.
        if (step < 4)
            Settle(game);
    }
    // The three bought steps pay 10700 coins. With the free 200 and the final 2500 the whole chain
    // is worth 13400.
    coins += 1500 + 3200 + 6000;
    EXPECT_EQ(LastTransaction(game)["saleName"], "chainSaleTemplate0");
    EXPECT_EQ(Sale().itemsCollected(), 4);
    ClaimRewardOverlay(game);
    EXPECT_EQ(Sale().itemsCollected(), 5);
    EXPECT_EQ(Coins(), coins + FINAL_COINS);
    Settle(game);
    game.Tap("CloseButton");
    game.Wait(2);
    EXPECT_EQ(Sale().status(), Status::NON_ACTIVE);
    EXPECT_FALSE(game.IsVisible("ChainSaleButton"));

    game.Restart();
    game.Home();
    EXPECT_EQ(Sale().itemsCollected(), 5);
    EXPECT_EQ(Coins(), coins + FINAL_COINS) << "each step paid once";
}

TEST(ChainSale, AKillInTheFinalOverlayOffersTheRewardAgain)
{
    // With four steps collected only the final reward is left, so opening the popup brings up its
    // overlay without a tap on a step.
    Driver game(Player(4));
    game.Home();
    const int coins = Coins();
    OpenPopup(game);
    game.WaitFor("the final reward", [&] { return game.IsVisible("RewardOverlayGeneric"); });
    game.Restart();
    game.Home();
    EXPECT_EQ(Sale().itemsCollected(), 4);
    EXPECT_EQ(Coins(), coins);

    OpenPopup(game);
    ClaimRewardOverlay(game);
    EXPECT_EQ(Sale().itemsCollected(), 5);
    EXPECT_EQ(Coins(), coins + FINAL_COINS);
    game.Restart();
    game.Home();
    EXPECT_EQ(Coins(), coins + FINAL_COINS);
}

TEST(ChainSale, AStepWhosePaymentClearsAtTheNextStartIsCreditedThen)
{
    Driver game(Player(1));
    game.Home();
    OpenPopup(game);
    ExpectDeferredStepCreditedAtNextStart(
        game, Step(2), [] { return Sale().itemsCollected(); }, 1500);
}

TEST(ChainSale, ItsShareCarriesTheLinkAndThePicture)
{
    Driver game(Player(1));
    game.Home();
    OpenPopup(game);
    TapAndSettle(game, "ShareButton");
    const std::string journal = Files::ReadAt(game.dataDir() / "services/share.jsonl").value_or("");
    ASSERT_FALSE(journal.empty());
    // Only the journal's first line is parsed. Without a line break `find` returns npos, and
    // `substr` then takes the whole text.
    const Json shared = Json::Parse(journal.substr(0, journal.find('\n')));
    EXPECT_EQ(shared["call"], "ShareImage");
    EXPECT_TRUE(std::filesystem::exists(game.dataDir() / shared["picture"].asString())) << "it carries its picture";
    const std::string message = shared["message"].asString();
    EXPECT_NE(message.find("https://rummage.game/chain"), std::string::npos);
    EXPECT_EQ(message.find("NOBR"), std::string::npos);
}

TEST(ChainSale, APopupLeftOpenPastItsSaleClosesHavingTakenNothing)
{
    Driver game(Player());
    game.Home();
    // The popup has to be opened while the sale still runs, here 30 seconds before the end. The
    // second skip then carries it, still open, 5 seconds past.
    SkipTo(game, SALE_END.AddSeconds(-30));
    OpenPopup(game);
    SkipTo(game, SALE_END.AddSeconds(5));
    game.Wait(2);
    EXPECT_EQ(Sale().status(), Status::NON_ACTIVE);
    EXPECT_FALSE(game.IsVisible("chainSale"));
    EXPECT_EQ(Sale().itemsCollected(), 0);
}

} // namespace
} // namespace rummage
