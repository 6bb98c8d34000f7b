/*
 * Drives the game through gift links and friend invitations and checks what each pays: a gift link
 * once, a friend's device once however often it installs, the tenth friend a doubled sum. Each
 * test fills in its options before it builds the Driver, because the game starts from them, and
 * then reads the outcome from the coins, the rewarded count or the top window. The last test plays
 * nothing after home: it writes the config and profile fields directly and asks the manager for
 * its answer.
 */
#include "config/Config.h"
#include "engine/Application.h"
#include "features/services/invites/InviteFriendsManager.h"
#include "profile/account/ProfileServer.h"
#include "profile/core/ProfileProgress.h"
#include "tests/scenarios/accounts/AccountsTest.h"

namespace rummage {
namespace {

using testing::HasSubstr;

class Links : public AccountsTest {
protected:
    /// Taps through the rewards that it opens with.
    static void OpenInvites(Driver& game, std::string_view endsOn = "inviteFriendsScreen")
    {
        OpenSettings(game);
        game.Tap("InviteFriendsButton");
        game.WaitFor("the screen", [&] { return game.top() == "inviteFriendsScreen"; });
        // One tap a second for at most twelve seconds. With the default `endsOn` the loop runs out
        // its time if nothing else comes on top; when the screen closes by itself it stops early,
        // and Until does the rest.
        for (int second = 0; second < 12 && game.top() == "inviteFriendsScreen"; ++second) {
            game.Wait(1);
            game.TapAt({200, 600});
        }
        game.Until(endsOn);
    }
};

TEST_F(Links, AGiftLinkPaysOnce)
{
    DriverOptions options = OnDevice(1, 3);
    const int before = options.profile["player"]["coins"].asInt();
    // Set before the Driver exists, so the launch itself carries this link; the later ones reach a
    // game that already runs.
    options.link = "rummage://gift/coins";
    Driver game(options);
    game.Home();
    EXPECT_EQ(Coins(), before + 200);

    game.Restart();
    game.Home();
    game.OpenLink("rummage://gift/coins");
    game.Until("deepLinkRewardError");
    EXPECT_THAT(game.TextOf("Body"), HasSubstr("already"));
    game.Home();
    game.OpenLink("rummage://gift/expired");
    game.Until("deepLinkRewardError");
    EXPECT_THAT(game.TextOf("Body"), HasSubstr("expired"));
    game.Home();
    // A code in capitals is no gift at all: neither coins nor the error window may follow.
    game.OpenLink("rummage://gift/COINS");
    game.Wait(2);
    EXPECT_EQ(game.top(), "mainScreen");
    EXPECT_EQ(Coins(), before + 200);
}

TEST_F(Links, AFriendWhoInstallsThroughTheSharedLinkIsRewardedOnce)
{
    std::string link;
    {
        Driver game(OnDevice(1, 3));
        OpenInvites(game);
        game.Tap("InviteButton");
        game.Until("inviteFriendsScreen");
        link = Application::clipboard();
    }
    // The same device installs twice.
    for (int install = 0; install < 2; ++install) {
        DriverOptions options = OnDevice(2, 2);
        options.link = link;
        Driver(options).Home();
    }
    Driver game(OnDevice(1));
    game.Home();
    const int before = Coins();

    // The game is killed with the gift on screen.
    OpenSettings(game);
    game.Tap("InviteFriendsButton");
    game.Wait(5);
    // The kill proves something only if it lands before the payment, hence an assertion and not an
    // expectation.
    ASSERT_EQ(Coins(), before);
    game.Restart();

    OpenInvites(game);
    EXPECT_EQ(InviteFriendsManager::rewardedFriends(), 1);
    EXPECT_EQ(Coins(), before + 100);
    TapInto(game, "CloseButton", "mainScreen");
    OpenInvites(game);
    EXPECT_EQ(Coins(), before + 100);
}

TEST_F(Links, TheTenthFriendEndsTheInvitationsAndPaysDoubleInThePeriod)
{
    DriverOptions options = OnDevice(1, 3);
    options.config.Set("inviteFriends.doubleRewardsEndTime", "20261216000000");
    Driver game(options);
    game.Home();
    // Nine are already rewarded and the server now reports twelve, but the count stops at ten: one
    // friend is paid, 2000 coins in the double period.
    Profile::instance().server().totalAffiliated = 9;
    InviteFriendsManager::instance().UpdateServerAffiliated(12);
    const int before = Coins();
    // The screen closes by itself after the tenth friend, so the taps end on the main screen.
    OpenInvites(game, "mainScreen");
    EXPECT_EQ(Coins(), before + 2000);
    EXPECT_EQ(InviteFriendsManager::rewardedFriends(), 10);
    OpenSettings(game);
    EXPECT_FALSE(game.IsVisible("InviteFriendsButton"));
}

TEST_F(Links, TheInvitationsAskToBeShownOnTheirUnlockAndEveryFewLevelsAfter)
{
    Driver game(OnDevice(1, 3));
    game.Home();
    // "inviteFriends.minimumLevel" 3 unlocks them on saved level 2.
    const struct {
        // With `every` 3 the popup is due on saved levels 2, 5 and 8, as (5 - 2) % 3 is 0, but not
        // on 4. With 0 it is due on level 2 alone, and ten rewarded friends silence it whatever
        // the level.
        int every, savedLevel, rewarded;
        bool expected;
    } cases[]{{0, 2, 0, true}, {0, 3, 0, false}, {0, 1, 0, false}, {3, 2, 0, true}, {3, 4, 0, false}, {3, 5, 0, true},
        {3, 8, 0, true}, {3, 1, 0, false}, {-1, 7, 0, true}, {-1, 1, 0, false}, {3, 5, 10, false}, {-1, 7, 10, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("every {} on saved level {}", test.every, test.savedLevel));
        Config::instance().SetValue("inviteFriends.showPopupEachLevelsComplete", test.every);
        Profile::instance().progress().savedLevel = test.savedLevel;
        Profile::instance().server().totalAffiliated = test.rewarded;
        EXPECT_EQ(InviteFriendsManager::shouldForcePopup(), test.expected);
    }
}

} // namespace
} // namespace rummage
