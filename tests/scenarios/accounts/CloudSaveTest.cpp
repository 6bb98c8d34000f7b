/*
 * Plays several devices in turn against one server to check what signing in, syncing and deleting
 * an account do to the progress on each. A driver lives in a block of its own where another
 * follows, because the profile and the managers are shared singletons; the devices meet only
 * through the server's database. Progress travels by signing in to the same test account, and the
 * waits before a block ends give the upload time to finish.
 */
#include "backend/cloud/SaveProgressManager.h"
#include "engine/Application.h"
#include "profile/account/ProfileServer.h"
#include "server/LoopbackServer.h"
#include "social/avatars/AvatarManager.h"
#include "store/purchases/PurchaseHelper.h"
#include "tests/scenarios/accounts/AccountsTest.h"

namespace rummage {
namespace {

class CloudSave : public AccountsTest {
protected:
    static void OpenAccounts(Driver& game)
    {
        OpenSettings(game);
        TapInto(game, "SaveProgressButton", "saveProgressLogInOut");
    }

    /// Answers the title of the message that follows.
    static std::string Choose(Driver& game, std::string_view button)
    {
        // The chooser takes a moment to appear after the sign-in button, and a tap before that
        // would miss it.
        game.WaitFor("the chooser", [&] { return game.CanTap(button); });
        TapInto(game, button, "saveProgressFeedback");
        return game.TextOf("Title");
    }

    static void SignIn(Driver& game, std::string_view account)
    {
        OpenAccounts(game);
        game.Tap("GoogleSignButton");
        EXPECT_EQ(Choose(game, account), "Signed in!");
        TapInto(game, "ConfirmButton", "settings");
        game.Home();
    }

    // Returns as soon as the request is sent, so that the caller can act while the answer is under
    // way.
    static void AskForDeletion(Driver& game)
    {
        TapInto(game, "DeleteAccountButton", "deleteAccountWarning");
        TapInto(game, "ConfirmButton", "deleteAccountAccept");
        // Confirming is possible only after the toggle is set; the tap on the disabled button must
        // lead nowhere.
        EXPECT_FALSE(game.CanTap("DeleteConfirmButton"));
        game.Tap("DeleteDisabledButton");
        game.Tap("DeleteAccountToggle");
        game.Wait(0.5f);
        game.Tap("DeleteConfirmButton");
    }
};

TEST_F(CloudSave, ProgressMadeOnOneDeviceIsRestoredOnAnotherOverRealSockets)
{
    // Outlives the listener, which holds on to it, and takes its time from the drivers' default so
    // that both sides agree.
    server::GameServer world({}, [] { return DriverOptions().now; });
    const server::LoopbackServer listener(world);
    const auto connected = [&](DriverOptions options) {
        options.serverUrl = listener.url();
        return options;
    };

    int coins = 0;
    {
        Driver game(connected(OnDevice(1, 2)));
        // The driver cannot list requests that go over a real connection, so this error proves
        // that the sockets are in use.
        EXPECT_THROW(game.TakeRequests(), DriverError);
        game.Play();
        game.Win();
        SignIn(game, "Account1");
        coins = Coins();
    }
    DriverOptions second = connected(OnDevice(2, 2));
    // An amount the first device does not have, so that equal coins can only come from the
    // restore.
    second.profile.Edit("player").Set("coins", 7);
    Driver game(second);
    SignIn(game, "Account1");
    EXPECT_EQ(NextLevel(), 3);
    EXPECT_EQ(Coins(), coins);
    // Shows that the restored progress was also saved on the device.
    game.Restart();
    game.Home();
    EXPECT_EQ(NextLevel(), 3);
}

TEST_F(CloudSave, APurchaseAndANewPictureReachTheCloudWithoutALevelBeingPlayed)
{
    int coins = 0;
    {
        Driver game(OnDevice(1, 7));
        SignIn(game, "Account1");
        const int before = Coins();
        PurchaseHelper::Start("coinPack01", {}, {});
        game.Wait(0.6f);
        game.Tap("TestStoreSheet/BuyButton");
        // Time for the purchase to be delivered and uploaded; no level is played that could
        // trigger the upload instead.
        game.Wait(5);
        coins = Coins();
        ASSERT_GT(coins, before);
    }
    {
        Driver game(OnDevice(2, 2));
        SignIn(game, "Account1");
        EXPECT_EQ(Coins(), coins);
        AvatarManager::instance().ChooseFrame(3);
        game.Wait(1);
    }
    Driver game(OnDevice(3, 2));
    SignIn(game, "Account1");
    EXPECT_EQ(Profile::instance().server().frameId(), 3);
}

TEST_F(CloudSave, TheHomeScreensInvitationRestoresAndShowsTheAccountsLevel)
{
    {
        Driver game(OnDevice(1, 7));
        OpenAccounts(game);
        game.Tap("FacebookSignButton");
        Choose(game, "Account2");
    }
    DriverOptions options = OnDevice(2, 3);
    // Matches the level of this device, so the invitation is due at once.
    options.config.Set("saveProgress.showSuggestPopupAtLevel", 3);
    Driver game(options);
    game.Until("facebookConnectPopup");
    game.Tap("ConnectButton");
    Choose(game, "Account2");
    game.Tap("ConfirmButton");
    game.Home();
    EXPECT_EQ(NextLevel(), 7);
    // The profile alone could be right while the screen still shows the old level, so the text on
    // screen is checked too.
    EXPECT_THAT(game.Tree().Dump(), testing::HasSubstr("\"7\""));
}

TEST_F(CloudSave, ARestoreThatArrivesLateClosesWhatIsOpenAndShowsHomeAfresh)
{
    // Leaves device 1 with level 2 on its disk while device 2 raises the account to 3.
    for (const int device : {1, 2}) {
        Driver game(OnDevice(device, 2));
        SignIn(game, "Account1");
        if (device == 2) {
            game.Play();
            game.Win();
            game.Home();
            game.Wait(2);
        }
    }
    // No level is given, so device 1 continues from its own save. Being offline, it cannot learn
    // of level 3 until windows are open.
    DriverOptions options = OnDevice(1);
    options.offline = true;
    Driver game(options);
    game.Home();
    game.Tap("ShopButton");
    game.Wait(1);
    game.Show("settings");
    ASSERT_EQ(NextLevel(), 2);
    game.SetOnline(true);
    SaveProgressManager::instance().TrySync();
    game.WaitFor("the restore", [] { return NextLevel() == 3; });
    game.Until("mainScreen");
    game.Wait(1);
    EXPECT_EQ(game.TextOf("LevelText"), "3");
    EXPECT_TRUE(game.CanTap("LivesCounter"));
    game.Play();
}

TEST_F(CloudSave, ACancelledSignInIsRetriedAndALinkedAccountSignsOut)
{
    Driver game(OnDevice(1, 3));
    OpenAccounts(game);
    game.Tap("GoogleSignButton");
    EXPECT_EQ(Choose(game, "TestAccountSheet/CancelButton"), "Not signed in");
    // Confirming the message of a cancelled sign-in opens the chooser again.
    game.Tap("ConfirmButton");
    EXPECT_EQ(Choose(game, "Account1"), "Signed in!");
    TapInto(game, "ConfirmButton", "settings");

    TapInto(game, "SaveProgressButton", "saveProgressLogInOut");
    // With the account linked, the same button asks whether to sign out.
    TapInto(game, "GoogleSignButton", "saveProgressConfirmation");
    TapInto(game, "YesButton", "saveProgressConnection");
    EXPECT_FALSE(SaveProgressManager::instance().isGoogleConnected());
}

TEST_F(CloudSave, ASignInThatNobodyAnswersEndsInOneMessage)
{
    Driver game(OnDevice(1, 3));
    OpenAccounts(game);
    game.Tap("FacebookSignButton");
    game.Until("saveProgressFeedback");
    EXPECT_FALSE(game.IsVisible("TestAccountSheet"));
    TapInto(game, "CloseButton", "settings");
    // Long enough for a late timeout to show up; a second message would then cover the settings.
    game.Wait(35);
    EXPECT_EQ(game.top(), "settings");
}

TEST_F(CloudSave, AnAccountIsDeletedOnlyWhenTheServerAgreesAndIsThenGoneEverywhere)
{
    {
        Driver game(OnDevice(1, 7));
        SignIn(game, "Account1");
        OpenSettings(game);
        TapInto(game, "TermsAndPrivacyButton", "termsAndPrivacy");

        // The server refuses, so the progress has to stay and the player returns to where the
        // deletion began.
        game.network().setInterceptor([](std::string_view) { return HttpResponse{.status = 500}; });
        AskForDeletion(game);
        game.Until("deleteAccountConnection");
        EXPECT_EQ(NextLevel(), 7);
        TapInto(game, "ConfirmButton", "termsAndPrivacy");

        game.network().setInterceptor({});
        // Slow enough for Back to be pressed while the request is under way, which must not cancel
        // it.
        game.network().setLatency(2);
        AskForDeletion(game);
        game.Back();
        game.Until("deleteAccountConfirmation");
        // Back does not dismiss this message either; only confirming it ends the game.
        game.Back();
        game.Tap("ConfirmButton");
        EXPECT_TRUE(Application::isQuitting());
        // The default of -1 keeps a missing level from passing for the reset level 0.
        EXPECT_EQ(game.SavedProfile()["progress"]["level"].asInt(-1), 0);
        EXPECT_EQ(Profile::instance().server().token, "");
    }
    // Had the account survived, its level 7 would replace this device's 3.
    Driver game(OnDevice(2, 3));
    SignIn(game, "Account1");
    EXPECT_EQ(NextLevel(), 3);
}

} // namespace
} // namespace rummage
