/*
 * Checks that purchases made in the browser shop reach the game once, that odd transaction lists
 * do no harm, and when the shop introduces itself. A purchase is posted straight to the in-process
 * server, so the game learns of it only when it fetches the transaction list, which ComeBack
 * prompts by pausing and resuming. Some tests replace that list through the network's interceptor.
 * The introduction tests follow a trigger that is armed by leaving the store without buying and is
 * spent or called off later. A last test covers the VIP welcome.
 */
#include "analytics/AnalyticsManager.h"
#include "backend/server/ServerPaths.h"
#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "profile/purchases/ProfileWebShop.h"
#include "server/InProcessTransport.h"
#include "server/Routes.h"
#include "store/vip/VIPManager.h"
#include "store/webshop/WebShopManager.h"
#include "tests/scenarios/store/StoreTest.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

#include <cstdio>
#include <set>

namespace rummage {
namespace {

// How a child process ended. The status is -1 when it did not exit by itself, and the output mixes
// its standard and error streams.
struct Ending {
    int status;
    std::string output;
};

/// Runs rummage-drive to its end with these commands on `folder`.
Ending RunSecondGame(const std::filesystem::path& folder, std::string_view commands)
{
    // The program is looked for beside the running test, whose path Linux gives under
    // /proc/self/exe.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("rummage-drive");
    // The commands serve as printf's format inside single quotes, so a written "\n" becomes a line
    // break, and they must contain no quote or percent sign. The shell reports the status of the
    // pipeline's last program, which is the game.
    const std::string line
        = fmt::format("printf '{}' | '{}' --data-dir '{}' 2>&1", commands, program.string(), folder.string());
    FILE* pipe = popen(line.c_str(), "r");
    Ending ending{-1, ""};
    char block[4096];
    // Reads until the child closes its output, before pclose. Stopping early could cut the child
    // off while it still writes.
    while (const size_t count = std::fread(block, 1, sizeof block, pipe))
        ending.output.append(block, count);
    const int status = pclose(pipe);
    ending.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ending;
}

class WebShop : public StoreTest {
protected:
    // Posts the form that a browser would send and bypasses the game, which therefore does not
    // know of the purchase yet. A failed assertion here ends only this helper, not the test that
    // called it.
    void BuyInBrowser(const std::string& product)
    {
        const std::string form = "user_id=" + AnalyticsManager::userID() + "&product=" + product;
        const server::Request request{"POST", "/en/buy", form, {{"Content-Type", "application/x-www-form-urlencoded"}}};
        ASSERT_EQ(game->network().server().Handle(request).status, 200);
    }

    // Resuming makes the game ask for new transactions, and the wait gives the reply time to
    // arrive.
    void ComeBack()
    {
        game->Pause();
        game->Resume();
        game->Wait(0.5f);
    }
};

TEST_F(WebShop, APurchaseArrivesWhenThePlayerComesBack)
{
    Start();
    const int before = Coins();
    Tracked owner;
    std::string opened;
    Application::OnOpenUrl.Subscribe(owner, [&](const std::string& url) { opened = url; });

    OpenStoreTab();
    ScrollTo("WebShopButton");
    game->Tap("WebShopButton");
    game->Wait(2);
    game->Tap("CancelButton");
    // With the 2 seconds before the cancel this makes 5, longer than the 4 after which an
    // uncancelled tap is expected to have opened the page below.
    game->Wait(3);
    EXPECT_EQ(opened, "");
    game->Tap("WebShopButton");
    game->Wait(4);
    EXPECT_NE(opened.find("/en/shop?user_id=" + AnalyticsManager::userID()), std::string::npos);

    BuyInBrowser("web_coins_small");
    ComeBack();
    Confirm("purchaseFeedback");
    EXPECT_EQ(TakeEvents("transaction").at(0)["transactionSource"], "webshop");

    // The coins and the single record must survive a restart, and the new start must not grant the
    // purchase again.
    game->Restart();
    game->Home();
    EXPECT_EQ(Coins(), before + 1100);
    EXPECT_EQ(Profile::instance().webShop().previousPurchases.size(), 1u);
}

TEST_F(WebShop, ASecondGameOnTheFolderIsRefusedAndThePurchaseStays)
{
    Start();
    const int before = Coins();
    // The saved profile's bytes, compared after the second game has ended. Its commands would play
    // and win a level, so a game that was let in would change the file.
    const auto savedBefore = Files::ReadAt(game->dataDir() / Profile::ENCRYPTED_FILE_NAME);

    const Ending second = RunSecondGame(game->dataDir(), "home\\nplay\\nwin\\nhome\\n");
    EXPECT_NE(second.status, 0);
    EXPECT_THAT(second.output, testing::HasSubstr("in use by another process"));
    // One line break means that the refusal is all it printed, with no sign of a command having
    // run.
    EXPECT_EQ(std::ranges::count(second.output, '\n'), 1) << second.output;
    EXPECT_EQ(Files::ReadAt(game->dataDir() / Profile::ENCRYPTED_FILE_NAME), savedBefore);

    // The first game must still hold the folder and work as before, down to saving the 1100 coins.
    BuyInBrowser("web_coins_small");
    ComeBack();
    Confirm("purchaseFeedback");
    game->Restart();
    game->Home();
    EXPECT_EQ(Coins(), before + 1100);
}

TEST_F(WebShop, TheGameGoesOnWhenNoBrowserOpens)
{
    Start();
    OpenStoreTab();
    ScrollTo("WebShopButton");
    game->Tap("WebShopButton");
    game->Wait(5);
    // Shows that the screen is blocked at this point. Without this check the test would also pass
    // if the tap on the shop button had done nothing.
    ASSERT_FALSE(game->CanTap("NavBar/HomeButton"));
    game->Wait(10);
    EXPECT_TRUE(game->CanTap("NavBar/HomeButton"));
}

TEST_F(WebShop, AGiftThatIsFetchedTwiceIsGrantedOnce)
{
    Start();
    const int before = Coins();
    OpenStoreTab();
    BuyInBrowser("web_daily_gift");
    // Two fetches before the thanks are shown, so the second may meet a gift that is already
    // waiting. It must still add 25 coins once.
    ComeBack();
    ComeBack();
    game->Tap("HomeButton");
    game->Until("purchaseFeedback");
    EXPECT_EQ(game->TextOf("purchaseFeedback/Title"), "Free gift!");
    EXPECT_EQ(Coins(), before + 25);
}

TEST_F(WebShop, AHostileListPaysEachTransactionOnceAndTakesNothing)
{
    Start();
    const int before = Coins();
    // The counter lives in the lambda, which has to be mutable for that. The elements of a braced
    // list are evaluated from left to right, so the nine calls below get the ids 1 to 9 and the
    // entries written by hand go on from 10.
    auto transaction
        = [id = 0](std::string_view provider, std::string_view status, const char* amount, int coins) mutable {
              return Json::Parse(fmt::format(R"({{"internal_transaction_id": {}, "provider_transaction_id": "{}",
            "status": "{}", "total": {{"amount": {}, "currency": "USD"}},
            "items": [{{"id": "coins", "quantity": {}}}]}})",
                  ++id, provider, status, amount, coins));
          };
    // Repeats share a provider id under different internal ids: "paid" is worth 500 once, "gift"
    // 25 once, and 77 as a number or as text 100 once, 625 in all. The entries with a negative
    // quantity, a negative, textual or huge price, or items that are not an array give nothing.
    const Json list = Json::Array({
        transaction("paid", "completed", "4.99", 500),
        transaction("paid", "completed", "4.99", 500),
        transaction("paid", "pending", "4.99", 500),
        transaction("taking", "pending", "1.99", -1'000'000),
        transaction("negative", "pending", "-5", 100),
        transaction("text", "pending", "\"4.99\"", 100),
        transaction("huge", "pending", "1e308", 100),
        transaction("gift", "pending", "0", 25),
        transaction("gift", "pending", "0", 25),
        Json::Parse(R"({"internal_transaction_id": 10, "provider_transaction_id": 77, "total": {"amount": 1.99},
            "items": [{"id": "coins", "quantity": 100}]})"),
        Json::Parse(R"({"internal_transaction_id": 11, "provider_transaction_id": "77", "total": {"amount": 1.99},
            "items": [{"id": "coins", "quantity": 100}]})"),
        Json::Parse(R"({"internal_transaction_id": 12, "provider_transaction_id": "junk", "total": {"amount": 1.99},
            "items": {"id": "coins", "quantity": 100}})"),
        Json::Parse("42"),
        Json::Parse(R"({"internal_transaction_id": 13, "provider_transaction_id": "paid", "total": "junk"})"),
    });
    // Only the transaction list is replaced; for other paths the interceptor declines to answer,
    // so accepting still reaches the server.
    game->network().setInterceptor([&](std::string_view path) -> std::optional<HttpResponse> {
        if (path != ServerPath::WEB_SHOP_TRANSACTIONS)
            return std::nullopt;
        const server::Response reply = server::Envelope(list);
        return HttpResponse{reply.status, reply.body};
    });
    // The second start is sent the same list, and the expected sum stays the same. That covers the
    // gift too, although it is not among the recorded purchases.
    for (int start = 0; start < 2; ++start) {
        game->Restart();
        game->Home();
        EXPECT_EQ(Coins(), before + 500 + 25 + 100);
    }
    std::vector<std::string> recorded;
    for (const WebShopPurchaseData& purchase : Profile::instance().webShop().previousPurchases)
        recorded.push_back(purchase.transactionId);
    EXPECT_EQ(recorded, (std::vector<std::string>{"paid", "77"})) << "nothing given is no purchase";

    // What was not given stays on the server's list, where a server put right could deliver it.
    std::set<int> accepted;
    // Collected in a set, because the same id may be accepted again at the second start.
    for (const Json& body : game->network().Sent(ServerPath::WEB_SHOP_ACCEPT)) {
        for (const Json& id : body["internal_transaction_id"].items())
            accepted.insert(id.asInt());
    }
    // Repeats are accepted although they pay nothing, since their transaction was already handled.
    // That includes 13, whose provider id is "paid" and whose total is junk. The ids 4 to 7 and 12
    // stay out.
    EXPECT_EQ(accepted, (std::set<int>{1, 2, 3, 8, 9, 10, 11, 13}));
}

TEST_F(WebShop, AListOfTransactionsThatGiveNothingIsWarnedOfOnce)
{
    Start();
    Json list = Json::Array();
    // Each transaction is well formed but holds a quantity of 0, so each one gives a reason to
    // warn.
    for (int id = 1; id <= 2000; ++id)
        list.Add(Json::Parse(fmt::format(R"({{"internal_transaction_id": {}, "provider_transaction_id": "t{}",
            "total": {{"amount": 1.99}}, "items": [{{"id": "coins", "quantity": 0}}]}})",
            id, id)));
    game->network().setInterceptor([&](std::string_view path) -> std::optional<HttpResponse> {
        if (path != ServerPath::WEB_SHOP_TRANSACTIONS)
            return std::nullopt;
        const server::Response reply = server::Envelope(list);
        return HttpResponse{reply.status, reply.body};
    });
    std::vector<std::string> warnings;
    // Catches the shop's lines and passes the others on to the sink that was there before.
    Log::Sink previous = Log::Redirect([&](Log::Level level, std::string_view line) {
        if (line.find("[WebShop]") != std::string_view::npos)
            warnings.emplace_back(line);
        else if (previous)
            previous(level, line);
    });
    const int before = Coins();
    // Requests sent so far, including those made at the start, so that the difference below counts
    // only the fetches whose warnings were caught.
    const size_t fetched = game->network().Sent(ServerPath::WEB_SHOP_TRANSACTIONS).size();
    ComeBack();
    game->Home();
    // Put back before the assertions, because a failing ASSERT returns at once and would leave a
    // sink that refers to variables of this test.
    Log::Redirect(previous);
    const size_t fetches = game->network().Sent(ServerPath::WEB_SHOP_TRANSACTIONS).size() - fetched;
    ASSERT_GE(fetches, 1u);
    // One warning for each fetch, not for each of its 2000 transactions. The line gives the count
    // and describes the first case.
    EXPECT_EQ(warnings.size(), fetches);
    EXPECT_THAT(warnings.front(), testing::HasSubstr("2000 of 2000"));
    EXPECT_THAT(warnings.front(), testing::HasSubstr("t1 lists 0 of \"coins\" and gives nothing"));
    EXPECT_EQ(Coins(), before);
}

TEST_F(WebShop, IsIntroducedOnceAfterTheStoreIsLeftEmptyHanded)
{
    Start(Json::Object({{"webShop.triggerFromMainScreenLevel", 1}}));
    OpenStoreTab();
    game->Tap("HomeButton");
    game->Until("webShopIntroPopup");
    game->Tap("CloseButton");

    // Leaves the store without buying once more. The introduction must not return, and the counter
    // stays at 1.
    OpenStoreTab();
    game->Tap("HomeButton");
    game->Wait(3);
    EXPECT_EQ(game->top(), "mainScreen");
    EXPECT_EQ(Profile::instance().webShop().triggeredFromMainScreenAmount, 1);
}

TEST_F(WebShop, AStoreLeftEmptyHandedInALostLevelIsFollowedByTheIntroductionAtHome)
{
    Start(Json::Object({{"webShop.triggerFromGameScreenLevel", 1}, {"webShop.triggerFromGameScreenMaxAmount", 1},
              {"game.revive.priceIt1", 3000}}),
        41);
    game->Play();
    game->FillTray();
    game->Until("collectorFull");
    game->Tap("CoinCounter");
    game->Until("store");
    game->Tap("CloseButton");
    game->Until("collectorFull");
    // The condition makes Home stop as soon as the introduction is on top, so that it can be
    // examined before it is closed.
    game->Home([this] { return game->top() == "webShopIntroPopup"; });
    ASSERT_EQ(game->top(), "webShopIntroPopup");
    EXPECT_EQ(game->TextOf("webShopIntroPopup/Title"), "Need coins?");
    const ProfileWebShop& saved = Profile::instance().webShop();
    // Both triggers lead to the same popup, so the counters tell which one was spent: the lost
    // level's, not the main screen's.
    EXPECT_EQ(saved.triggeredFromGameScreenAmount, 1);
    EXPECT_EQ(saved.triggeredFromMainScreenAmount, 0);
    EXPECT_NE(saved.lastTimeTriggeredFromGameScreen, DateTime::MIN);
    game->Tap("CloseButton");
    game->Home();
    // The configured maximum of 1 is now used up, so nothing may remain armed.
    EXPECT_FALSE(WebShopManager::instance().IsGoingToTrigger(WebShopManager::Trigger::GAME_SCREEN));
}

TEST_F(WebShop, AVictoryCallsItsIntroductionOff)
{
    Start(Json::Object({{"webShop.triggerFromGameScreenLevel", 1}}));
    game->Play();
    WebShopManager& webShop = WebShopManager::instance();
    // Armed by hand instead of by leaving the store. The assertion that follows makes sure there
    // is something for the victory to call off.
    webShop.ArmPopupTrigger(WebShopManager::Trigger::GAME_SCREEN);
    ASSERT_TRUE(webShop.IsGoingToTrigger(WebShopManager::Trigger::GAME_SCREEN));
    game->Win();
    EXPECT_FALSE(webShop.IsGoingToTrigger(WebShopManager::Trigger::GAME_SCREEN));
}

// The store popup thanks the player over itself, and so comes back from under the thanks before it closes.
TEST_F(WebShop, APurchaseInTheStorePopupIsNotLeavingEmptyHanded)
{
    Start(Json::Object({{"webShop.triggerFromGameScreenLevel", 1}, {"game.revive.priceIt1", 3000}}), 41);
    const WebShopManager& webShop = WebShopManager::instance();
    game->Play();
    game->FillTray();
    game->Until("collectorFull");
    game->Tap("CoinCounter");
    game->Until("store");
    Pay("CoinPack02");
    Confirm("purchaseFeedback");
    game->Until("collectorFull");
    EXPECT_FALSE(webShop.IsGoingToTrigger(WebShopManager::Trigger::GAME_SCREEN));

    // The counterpart: the same store is now left without buying, and the trigger must be armed.
    // This shows that the check above did not pass merely because the trigger was out of reach.
    game->Tap("CoinCounter");
    game->Until("store");
    game->Tap("CloseButton");
    game->Until("collectorFull");
    EXPECT_TRUE(webShop.IsGoingToTrigger(WebShopManager::Trigger::GAME_SCREEN));
}

using VIP = StoreTest;

TEST_F(VIP, AChosenPlayerIsWelcomedAfterAWin)
{
    Start(Json::Object({{"vip.showPopup", true}, {"realWorldGift.enabled", true}, {"realWorldGift.id", "mug"}}));
    VIPManager& vip = VIPManager::instance();
    // Nothing may be due before a level is won, even though the settings already choose this
    // player.
    EXPECT_FALSE(vip.IsGoingToShowVIPPopup());

    game->Play();
    game->Win();
    game->Home();
    EXPECT_TRUE(VIPManager::isVIP());
    EXPECT_TRUE(game->IsVisible("SettingsVIPButton"));
    // By the time the player is home, neither the welcome nor the gift's popup may still be
    // waiting to be shown.
    EXPECT_FALSE(vip.IsGoingToShowVIPPopup());
    EXPECT_FALSE(vip.IsGoingToShowRealWorldGiftPopup());
}

} // namespace
} // namespace rummage
