// The lives bank played by taps: when the lives counter opens it, claiming stored lives up to the cap, and where it
// leads a player without a team.
#include "app/windows/PopupManager.h"
#include "base/Clock.h"
#include "economy/lives/LivesManager.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/templates/Templates.h"
#include "features/teams/bank/LivesBankElement.h"
#include "features/teams/bank/LivesBankJoinTeamElement.h"
#include "features/teams/bank/LivesBankPanel.h"
#include "home/MainScreen.h"
#include "profile/Profile.h"
#include "profile/economy/ProfileLives.h"
#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

namespace rummage {
namespace {

// Plays the lives bank popup from a fixed profile and a fixed clock, and checks the outcome on two
// sides: the lives and vouchers in Profile, and the texts and objects on the screen. A test builds
// a player with the helpers below, starts a Driver with it, goes home, opens the bank and claims.
// The helpers that count lives and vouchers read the running game's profile, so they mean
// something only once a Driver has started. The popup pays a life at the tap, while the panel pays
// when the heart lands, and the order of taps, waits and checks depends on that.
const DateTime NOW(2026, 12, 15, 12, 0, 0);

// One voucher may hold several lives: `count` is the number of lives in it, not the number of rows
// in the bank. The name is the sender's, and stays empty for vouchers that no mate sent.
Json Voucher(const char* source, int count, const char* name = "")
{
    return Json::Object({{"sourceType", source}, {"sourceData", name}, {"count", count}});
}

/// A player at `level` with `lives` that recharge slowly from NOW, holding `vouchers`.
Json Player(int lives, Json vouchers, int level = 30, const char* nextRecharge = "20261215125000")
{
    Json profile = PlayerAtLevel(level);
    // The default recharge time is 12:50, fifty minutes after NOW. The tests play for seconds, so
    // no life comes back by itself and a change in the count is the work of a claim.
    profile.Edit("lives")
        .Set("count", lives)
        .Set("nextRechargeTime", nextRecharge)
        .Set("vouchers", std::move(vouchers));
    return profile;
}

int Lives()
{
    return Profile::instance().lives().count;
}

// Counts the vouchers, not the lives in them: one voucher of three lives counts as one.
size_t Vouchers()
{
    return Profile::instance().lives().vouchers.size();
}

TEST(LivesBank, TheLivesCounterOpensTheBankUnlessLivesAreWanted)
{
    struct Case {
        const char* what;
        int lives;
        Json vouchers;
        int unlimitedMinutes;
        const char* opens;
    };
    // The second row is the only one that leads to getMoreLives: two lives of five, nothing stored
    // and no unlimited time. Each of the others changes one of these three conditions, which is
    // enough to open the bank instead.
    const Case cases[] = {
        {"full lives", 5, Json::Array(), 0, "livesBankPopup"},
        {"lives wanted", 2, Json::Array(), 0, "getMoreLives"},
        {"a voucher held", 2, Json::Array({Voucher("reward", 1)}), 0, "livesBankPopup"},
        {"unlimited lives", 2, Json::Array(), 30, "livesBankPopup"},
    };
    for (const Case& c : cases) {
        Driver game({.profile = Player(c.lives, c.vouchers), .now = NOW});
        game.Home();
        // The unlimited time is given to the running game, since Player() sets none in the
        // profile.
        if (c.unlimitedMinutes > 0)
            LivesManager::instance().GiveUnlimitedLives(c.unlimitedMinutes);
        game.Tap("LivesCounter");
        game.Until(c.opens);
        EXPECT_EQ(game.top(), c.opens) << c.what;
    }
}

TEST(LivesBank, OpenedWithoutACounterItListsWhatIsStoredAndAClaimLeavesNoHeartBehind)
{
    // As the debug menu opens it: no counter for the hearts to fly to.
    Driver game({.profile = Player(3, Json::Array({Voucher("reward", 1), Voucher("store", 1)})), .now = NOW});
    game.Home();
    game.Show("livesBankPopup");
    game.Until("livesBankPopup");
    // Two vouchers of one life each make the 2; after one claim below, the text reads 1/10.
    EXPECT_EQ(game.TextOf("LivesCounterText"), "2/10");
    // The bank shows either the sale or the invitation to a team. Both are accepted here, so the
    // test does not hang on which of them NOW brings.
    if (game.IsVisible("UnlimitedLivesContainer")) {
        EXPECT_NE(game.TextOf("PriceText"), "");
        EXPECT_NE(game.TextOf("DurationText"), "");
    } else {
        EXPECT_TRUE(game.IsVisible("JoinButton"));
    }
    game.Tap("ButtonsContainer/LivesBankElement/ClaimButton");
    // Read straight after the tap, with no frame between: the life is paid at once, and the wait
    // that follows is for the heart alone.
    EXPECT_EQ(Lives(), 4);
    game.Wait(1);
    EXPECT_FALSE(game.IsVisible("LivesAnimationIcon"));
    EXPECT_EQ(game.TextOf("LivesCounterText"), "1/10");
}

TEST(LivesBank, ClaimsFlyOneAtATimeToTheCounterAndStopAtTheCap)
{
    Driver game({.profile
        = Player(3, Json::Array({Voucher("teamMate", 1, "<b>Max</b>"), Voucher("teamMate", 1, "<b>Max</b>")})),
        .now = NOW});
    game.Home();
    game.Tap("LivesCounter");
    game.Until("livesBankPopup");
    EXPECT_EQ(game.TextOf("LivesCounterText"), "2/10");
    // A sender's name is shown as it was written, tags and all.
    EXPECT_EQ(game.TextOf("PlayerNameText"), "<b>Max</b>");
    EXPECT_NE(game.Tree().Dump().find(R"("text":"<b>Max</b>","readsTags":false)"), std::string::npos);

    game.Tap("ButtonsContainer/LivesBankElement/ClaimButton");
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(Vouchers(), 1u);
    game.Wait(0.1f);
    EXPECT_TRUE(game.IsVisible("LivesAnimationIcon")) << "the heart is on its way";
    // With the tenth of a second above this makes 0.6 s, by which time the heart must be down. The
    // second claim is tapped after that, so it does not meet a claim under way.
    game.Wait(0.5f);
    EXPECT_FALSE(game.IsVisible("LivesAnimationIcon")) << "the heart has landed";
    EXPECT_EQ(game.TextOf("LivesCounterText"), "1/10");

    game.Tap("ButtonsContainer/LivesBankElement/ClaimButton");
    // The second life brings four to the cap of five and uses up the last voucher, so the empty
    // bank shows its own container.
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(Vouchers(), 0u);
    EXPECT_TRUE(game.IsVisible("NoLivesContainer"));
}

TEST(LivesBank, AtTheCapARowOnlySaysThatLivesAreFullAndASurplusIsLost)
{
    Driver game({.profile = Player(4, Json::Array({Voucher("store", 3)})), .now = NOW});
    game.Home();
    game.Tap("LivesCounter");
    game.Until("livesBankPopup");
    // A voucher from the store has no sender, so a general title stands in the place of the name
    // and the line about a sender is hidden.
    EXPECT_EQ(game.TextOf("PlayerNameText"), "Free lives");
    EXPECT_FALSE(game.IsVisible("SentYouLifeText"));
    game.Tap("ClaimButton");
    // Four and three would make seven. The count stops at five and the voucher is still used up
    // whole, so two lives are lost.
    EXPECT_EQ(Lives(), 5) << "three lives on four, at a cap of five";
    EXPECT_EQ(Vouchers(), 0u);

    LivesManager::instance().AddVoucher(LifeVoucher::SourceType::REWARD, "", 1);
    // Closed and opened again so that the voucher just added has its row before the claim.
    game.Tap("CloseButton");
    game.Tap("LivesCounter");
    game.Until("livesBankPopup");
    game.Tap("ClaimButton");
    game.Wait(0.2f);
    // With five lives before the tap nothing could be gained, so the row shows the message and
    // keeps its voucher. That differs from the claim above, which still had room for one life.
    EXPECT_TRUE(game.IsVisible("FullLivesInfoMessage"));
    EXPECT_EQ(Vouchers(), 1u);
}

TEST(LivesBank, LeadsAPlayerWithoutATeamToOneOrSaysWhenTeamsOpen)
{
    {
        // Level 5 is below the 20 at which teams open. The block ends this game before the next
        // one starts with the default level of 30, where the join button is offered.
        Driver game({.profile = Player(5, Json::Array(), 5), .now = NOW});
        game.Home();
        game.Tap("LivesCounter");
        game.Until("livesBankPopup");
        EXPECT_EQ(game.TextOf("FreeText01"), "Reach level 20 to swap lives with mates");
        EXPECT_FALSE(game.IsVisible("JoinButton"));
    }
    Driver game({.profile = Player(5, Json::Array()), .now = NOW});
    game.Home();
    game.Tap("LivesCounter");
    game.Until("livesBankPopup");
    game.Tap("JoinButton");
    game.Wait(2);
    EXPECT_EQ(MainScreen::instance().currentPanel(), MainScreen::PanelType::TEAMS);
}

TEST(LivesBank, OffersTheUnlimitedLivesSaleInPlaceOfTheInvitationAndItsPurchasePaysOnce)
{
    // The unlimited-lives sale runs on Thursdays from eleven.
    Driver game({.profile = Player(2, Json::Array({Voucher("teamMate", 1, "Zoë")}), 23, "20270114125000"),
        .now = DateTime(2027, 1, 14, 12)});
    game.Home();
    // Two lives would lead to getMoreLives; the mate's voucher in the profile is what makes the
    // counter open the bank.
    game.Tap("LivesCounter");
    game.Until("livesBankPopup");
    EXPECT_EQ(game.TextOf("UnlimitedLivesContainer/DurationText"), "5h");
    EXPECT_FALSE(game.IsVisible("JoinTeamContainer"));
    game.Wait(0.6f);
    game.Tap("UnlimitedLivesContainer/BuyButton");
    game.WaitFor("the store", [&] { return game.CanTap("TestStoreSheet/BuyButton"); });
    game.Wait(0.6f);
    game.Tap("TestStoreSheet/BuyButton");
    game.Wait(2);
    EXPECT_NE(game.top(), "livesBankPopup");
    // The time left is five hours less the few seconds since the purchase. The tolerance of 0.1 h
    // is six minutes, so a second payment, which would make about ten hours, fails the check.
    const double hours = (Profile::instance().lives().unlimitedEndTime - Clock::utcNow()).totalHours();
    EXPECT_NEAR(hours, 5, 0.1) << "the sale pays what was bought, and the bank adds nothing";
    EXPECT_EQ(Vouchers(), 1u);
}

TEST(LivesBank, APanelTakesTheVouchersOfItsOwnHeartsOnlyAndOneClaimAtATime)
{
    Driver game({.profile = Player(1, Json::Array({Voucher("reward", 1), Voucher("reward", 1), Voucher("reward", 1)})),
        .now = NOW});
    game.Home();
    // No screen hosts the panel; it stands here beside the popup, off the screen, as a tab would.
    const Ref<LivesBankPanel> panel
        = Templates::Instantiate<LivesBankPanel>("LivesBankPanel", *MainScreen::instance().object().parent());
    panel->object().setLocalPosition({5000, 0, 0});
    panel->Init();
    panel->Refresh();
    game.Tap("LivesCounter");
    game.Until("livesBankPopup");
    // The path starts at the popup's name because the panel beside it has rows and buttons of the
    // same names.
    game.Tap("livesBankPopup/ButtonsContainer/LivesBankElement/ClaimButton");
    game.Wait(1);
    EXPECT_EQ(Vouchers(), 2u) << "the popup's heart landed while the panel listened";

    std::vector<LivesBankElement*> rows = panel->object().GetAllInChildren<LivesBankElement>();
    ASSERT_EQ(rows.size(), 3u) << "the panel shows what it last read";
    panel->Refresh();
    // The rows are collected anew after the refresh; the pointers taken before it belong to the
    // old list and are not used again.
    game.Step();
    rows = panel->object().GetAllInChildren<LivesBankElement>();
    // Called directly, as the panel is off the screen where a tap would not reach it. No frame
    // passes between the two calls, so the second meets the first claim still under way.
    rows[0]->OnButtonClicked();
    rows[1]->OnButtonClicked();
    EXPECT_TRUE(panel->isClaimInProgress());
    EXPECT_EQ(Vouchers(), 2u) << "the panel takes the voucher as its heart lands";
    game.Wait(1.5f);
    EXPECT_FALSE(panel->isClaimInProgress());
    EXPECT_EQ(Vouchers(), 1u) << "the second tap came during the first claim";
    // One life at the start, one from the popup and one from the panel; the refused second claim
    // adds none.
    EXPECT_EQ(Lives(), 3);
}

TEST(LivesBank, AJoinRowInTheListAnswersEachTapOnItsButton)
{
    Driver game({.profile = Player(5, Json::Array({Voucher("reward", 1)})), .now = NOW});
    game.Home();
    game.Tap("LivesCounter");
    game.Until("livesBankPopup");
    // No screen places the row; here it stands under the bank's vouchers, as a list would show it.
    int taps = 0;
    // The callback holds `taps` by reference, so the row must not be tapped after this test's
    // scope ends.
    LivesBankJoinTeamElement::Create(
        *PopupManager::instance().GetPopup("livesBankPopup")->object().Find("ButtonsContainer"), [&] { ++taps; });
    game.Step();
    EXPECT_EQ(game.TextOf("LivesBankJoinTeamElement/FreeText"), "Join a team and get free lives from your mates!");
    game.Tap("LivesBankJoinTeamElement/JoinButton");
    game.Tap("LivesBankJoinTeamElement/JoinButton");
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(game.top(), "livesBankPopup") << "the row only tells its owner";
}

} // namespace
} // namespace rummage
