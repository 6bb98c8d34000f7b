/*
 * Plays the debug pages for sales, VIP, the web shop and invitations, checking each press against
 * the toast, the clock, the profile and the feature's manager. Most sale pages work by moving the
 * clock to a sale's start or close to its end, so the tests read the expected date from the
 * profile or the manager and compare it through Distance. Steps within a test build on each other:
 * the clock, the profile and the clipboard keep what earlier presses left there. Leaving a page
 * and opening it again is how a test gets it drawn from the current state.
 */
#include "backend/OnlineTimeManager.h"
#include "base/Utils.h"
#include "engine/Application.h"
#include "features/sales/offers/chain/ChainSaleManager.h"
#include "features/sales/storesales/flash/FlashSaleManager.h"
#include "features/sales/storesales/general/GeneralStoreSaleManager.h"
#include "features/sales/storesales/segmented/SegmentedSaleManager.h"
#include "profile/Profile.h"
#include "profile/purchases/ProfilePurchases.h"
#include "profile/purchases/ProfileWebShop.h"
#include "profile/sales/ProfileFlashSale.h"
#include "profile/sales/ProfileGeneralStoreSale.h"
#include "profile/sales/ProfileOfferSales.h"
#include "profile/sales/ProfileSegmentedSale.h"
#include "profile/sales/ProfileStoreOffers.h"
#include "store/vip/VIPManager.h"
#include "tests/scenarios/debugmenu/DebugMenuTest.h"
#include "tools/debugpages/DebugSegmentedSalePages.h"
#include "tools/debugpages/common/DebugClockJump.h"

#include <fmt/core.h>

namespace rummage {
namespace {

class SalePagesTest : public DebugMenuTest {
protected:
    static OnlineTimeManager& clock() { return OnlineTimeManager::instance(); }
    // The gap without its sign, whichever date comes first. Callers allow a second or two, because
    // the clock runs on between the jump and the check.
    static TimeSpan Distance(DateTime a, DateTime b) { return a > b ? a - b : b - a; }
    std::string Toast()
    {
        game().Step(2);
        return game().TextOf("ToastText");
    }
    // Scrolls first because a row further down the page cannot be tapped until it is within reach.
    void TapRow(std::string_view name)
    {
        ScrollTo(name);
        game().Tap(name);
    }
};

TEST_F(SalePagesTest, ASegmentedSaleTemplateCopiedEditedPastedAndAppliedBecomesTheLiveSale)
{
    StartHome(70);
    const SegmentedSaleManager& sales = SegmentedSaleManager::instance();
    // The starting count is kept instead of assumed to be zero. It is also the index of the sale
    // added below: with none saved, the new one is at 0 and the list holds 1.
    const size_t saved = Profile::instance().segmentedSale().salesData.size();
    OpenPage("Segmented Sales");
    EXPECT_EQ(game().IsVisible("No Active Sales"), saved == 0);

    // A template joins the end of the working list, which the game does not see yet.
    TapRow("Coins, 6 boosts");
    TapRow("Copy to clipboard");
    EXPECT_EQ(Toast(), fmt::format("Sales copied: {}", saved + 1));
    const Json copied = Json::Parse(Application::clipboard());
    // Guards the index on the next line, where the new sale is expected in last place.
    ASSERT_EQ(copied["segmentedSales"].size(), saved + 1);
    const std::string id = copied["segmentedSales"][saved]["data"]["id"].asString();
    // Choosing and copying a template leaves the profile untouched; only Apply, further down,
    // writes the list there.
    EXPECT_EQ(Profile::instance().segmentedSale().salesData.size(), saved);
    EXPECT_TRUE(id.starts_with("T_") && id.ends_with("_joy")) << id;

    // The editor: fewer coins and no magnet; only "Back" keeps them.
    TapRow(DebugSegmentedSalesPopup::FormatSaleId(id));
    ScrollTo("Coins/InputField");
    Enter("Coins/InputField", "500");
    EXPECT_EQ(game().TextOf("Coins/InputField/Text"), "500");
    ScrollTo("Magnet/InputField");
    Enter("Magnet/InputField", "0");
    TapRow("Back");
    game().Step(2);
    EXPECT_TRUE(game().CanTap("Templates") || game().IsVisible("Copy to clipboard")) << "back on the list";
    TapRow("Copy to clipboard");
    const Json edited = Json::Parse(Application::clipboard())["segmentedSales"][saved]["data"]["rewards"];
    EXPECT_EQ(edited[0], Json::Parse(R"({"type":"coins","amount":500})"));
    // An amount of zero takes the reward out of the sale altogether, so no magnet entry may
    // remain, not even an empty one.
    for (const Json& reward : edited.items())
        EXPECT_NE(reward["type"].asString(), "magnet");

    // What cannot be read keeps the list; the copied text comes back whole.
    const std::string text = Application::clipboard();
    Application::setClipboard("plainword");
    TapRow("Paste from clipboard");
    EXPECT_EQ(Toast(), "Error deserialize clipboard content");
    EXPECT_TRUE(game().CanTap(DebugSegmentedSalesPopup::FormatSaleId(id)));
    Application::setClipboard(text);
    TapRow("Paste from clipboard");
    // Pasting replaces the working list instead of adding to it. Had it been added, the count
    // saved after Apply would exceed the starting count by more than one.
    EXPECT_EQ(Toast(), fmt::format("Sales loaded: {}", saved + 1));

    TapRow("Apply");
    // currentSale() is dereferenced below, so the test must stop here if Apply brought no sale to
    // life.
    ASSERT_TRUE(sales.hasSale());
    EXPECT_EQ(sales.currentSale()->id(), id);
    EXPECT_EQ(sales.status(), SegmentedSaleStatus::ACTIVE);
    EXPECT_EQ(Profile::instance().segmentedSale().salesData.size(), saved + 1);

    // Drawn again, the page lists the saved sale and rewinds to 30 seconds before its end.
    game().Back();
    OpenPage("Segmented Sales");
    EXPECT_TRUE(game().CanTap(DebugSegmentedSalesPopup::FormatSaleId(id)));
    // Kept as a plain date, so that it can still be compared after the restart, when the sale has
    // to be loaded again.
    const DateTime end = sales.currentSale()->calculatedEndTime();
    TapRow("Rewind time to the event end");
    EXPECT_LT(Distance(clock().utcNow(), end - TimeSpan::FromSeconds(30)), TimeSpan::FromSeconds(1));

    // A restart after the focus was lost keeps the clock there, and the sale runs out by itself.
    game().Pause();
    game().Restart();
    game().WaitFor("the first screen", [&] { return !game().top().empty() && game().top() != "splash"; });
    EXPECT_LT(Distance(clock().utcNow(), end - TimeSpan::FromSeconds(30)), TimeSpan::FromSeconds(2));
    // Looks the sale up by id through the manager on each call, so the same check serves for as
    // long as the restarted game runs.
    const auto isHeld
        = [&] { return std::ranges::count(SegmentedSaleManager::instance().sales(), id, &SegmentedSale::id) > 0; };
    // The sale has to be seen first. Without this wait, a list not yet loaded would pass for a
    // sale that has ended.
    game().WaitFor("the sale", isHeld);
    // About 30 seconds were left, so skipping 40 goes past the end with some 10 to spare.
    game().Skip(40);
    game().WaitFor("its end", [&] { return !isHeld(); });
}

TEST_F(SalePagesTest, StoreSalePagesPutTheClockAtTheChosenSaleAndStartTheirFeature)
{
    StartHome(40);
    OpenPage("Flash Sale");
    const FlashSaleManager& flash = FlashSaleManager::instance();
    ASSERT_FALSE(flash.sales().empty());
    game().Tap("Container/Name");
    game().Step(2);
    TapRow("Flash 20270116");
    EXPECT_LT(Distance(clock().utcNow(), DateTime(2027, 1, 16)), TimeSpan::FromSeconds(1));
    ASSERT_TRUE(flash.hasSale()) << "the jump starts the sale at once";
    EXPECT_EQ(Profile::instance().flashSale().currentSaleId, "flash20270116");

    // Drawn again, the page offers the current sale's rows; its end leaves a minute of it.
    game().Back();
    OpenPage("Flash Sale");
    EXPECT_TRUE(game().IsVisible("Current Sale: flash20270116"));
    game().Tap("To the end of event");
    // The jump leaves exactly one minute, and the clock has run a little since, hence a range from
    // just over 58 seconds up to 60.
    const TimeSpan remaining = flash.currentSale()->timeLeft();
    EXPECT_GT(remaining, TimeSpan::FromSeconds(58));
    EXPECT_LE(remaining, TimeSpan::FromMinutes(1));
    game().Tap("Reset all");
    // Undoes both jumps made on this page, to the sale's start and to its end.
    EXPECT_EQ(clock().offset(), TimeSpan::ZERO);

    // The general store's switch starts a sale of its own.
    game().Back();
    OpenPage("General Store Sale");
    game().Tap("Sale Active/Row/Toggle");
    game().Wait(0.5);
    EXPECT_EQ(Toast(), "Current sale was reset and started a debug sale");
    EXPECT_EQ(Profile::instance().generalStoreSale().saleType, GeneralStoreSaleType::DEBUG);

    // "Start New" puts the clock at the unlimited-lives sale's start.
    game().Back();
    OpenPage("Unlimited Lives Sale");
    game().Tap("Start New");
    const DateTime start = Profile::instance().unlimitedLivesSale().startTime;
    // An unset start means that the press found no window. The toast is then printed as the
    // reason; it is read only when the check fails.
    ASSERT_NE(start, DateTime()) << Toast();
    EXPECT_LT(Distance(clock().utcNow(), start), TimeSpan::FromSeconds(1));
}

TEST_F(SalePagesTest, TheVipPageForcesItsPopupAndTheWebShopPageCountsAndResetsItsPurchases)
{
    StartHome(30);
    // A single purchase, so that the page has one item to count and the reset has one to forget.
    // Its product id appears on the page in title case.
    Profile::instance().webShop().previousPurchases = {{.product = "coins_pack_small"}};
    OpenPage("VIP");
    game().Tap("VIP User/Row/Toggle");
    game().Wait(1);
    EXPECT_TRUE(VIPManager::isVIP());
    game().Tap("Show Popup");
    // The VIP popup does not come up over the debug page: the press only asks for it, and it shows
    // once the page has been closed.
    EXPECT_EQ(Toast(), "Close the debug popup");
    game().Tap("CloseButton");
    game().WaitFor("the VIP popup", [&] { return game().top() == "vip"; });
    game().Home();

    OpenPage("Web Shop");
    EXPECT_TRUE(game().IsVisible("1 Item Purchased"));
    EXPECT_TRUE(game().IsVisible("Coins Pack Small"));
    EXPECT_TRUE(game().IsVisible("-"));
    game().Tap("Reset");
    EXPECT_EQ(Toast(), "Web Shop was reset");
    EXPECT_TRUE(game().IsVisible("No Items Purchased"));
    EXPECT_TRUE(Profile::instance().webShop().previousPurchases.empty());

    game().Back();
    OpenPage("Invite Friends");
    // The saved data is read without leaving the page first, so the entry itself must have written
    // it. Of the 15 entered, 10 are kept.
    Enter("Total Affiliated/InputField", "15");
    EXPECT_EQ(game().SavedProfile()["server"]["totalAffiliated"].asInt(), 10) << "held to ten and saved at once";
}

TEST_F(SalePagesTest, OfferSalePagesResetTheirStepsAndStartTheirNextWindow)
{
    StartHome(45);
    ProfilePurchases& purchases = Profile::instance().previousPurchases();
    // One purchase for each sale under test and one that belongs to neither. Each reset may drop
    // only its own, so the list shrinks from three to two and then to one.
    purchases.purchases = {{.product = "chainSale2"}, {.product = "endlessSale03"}, {.product = "coins1"}};

    // Choosing a chain sale starts it with no item collected and its steps' purchases forgotten.
    OpenPage("Chain Sale");
    const ChainSaleManager& chain = ChainSaleManager::instance();
    ASSERT_FALSE(chain.editions().empty());
    const CatalogueSale& edition = chain.editions().back();
    // A count other than zero, so that starting the sale visibly clears it.
    Profile::instance().chainSale().itemsCollected = 3;
    TapRow(Utils::ToTitleCase(edition.id));
    EXPECT_EQ(Toast(), "Sale started, items collected has been reset");
    EXPECT_LT(Distance(clock().utcNow(), edition.startTime), TimeSpan::FromSeconds(1));
    EXPECT_EQ(Profile::instance().chainSale().itemsCollected, 0);
    EXPECT_EQ(purchases.purchases.size(), 2u);
    // An entry above the limit is held to the largest count the sale allows, its final item
    // included.
    Enter("Items Collected/InputField", "9");
    EXPECT_EQ(Profile::instance().chainSale().itemsCollected, ChainSaleManager::MAX_ITEMS_INCLUDING_FINAL);

    // The endless sale's reset forgets its steps and leaves the clock; "Start New" moves it to the new window.
    game().Back();
    OpenPage("Endless Sale");
    // Taken after the chain sale's jump, so it is not expected to be zero, only to stay as it is
    // through the reset.
    const TimeSpan offset = clock().offset();
    game().Tap("Reset");
    EXPECT_EQ(clock().offset(), offset);
    ASSERT_EQ(purchases.purchases.size(), 1u);
    EXPECT_EQ(purchases.purchases[0].product, "coins1");
    game().Tap("Start New");
    EXPECT_LT(Distance(clock().utcNow(), Profile::instance().endlessSale().startTime), TimeSpan::FromSeconds(1));

    // The pick-one sale lands thirty seconds before its next start.
    game().Back();
    OpenPage("Pick One Sale");
    game().Tap("Rewind to 30 Sec. Before Start");
    // Read after the tap, since the press settles which window comes next.
    const DateTime start = Profile::instance().pickOneSale().startTime;
    // Turns away an unset start before thirty seconds are taken from it; the comparison below
    // would mean nothing for such a date.
    ASSERT_GE(start, DebugClockJump::EARLIEST);
    EXPECT_LT(Distance(clock().utcNow(), start - TimeSpan::FromSeconds(30)), TimeSpan::FromSeconds(1));
}

} // namespace
} // namespace rummage
