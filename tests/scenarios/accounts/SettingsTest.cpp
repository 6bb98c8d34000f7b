/*
 * Works the settings window and the update popups by taps, restarts and skipped time, and checks
 * what the profile keeps: switches, ad consent, the classic or new look, coins and unlimited
 * lives. The update tests arm a popup through the config or an old saved version before the Driver
 * starts, and two of them replace the reward table once its manager is ready. A restart around the
 * claim then shows whether a gift was kept and given only once.
 */
#include "ads/AdvertisingManager.h"
#include "analytics/AnalyticsManager.h"
#include "backend/VersionUpdateManager.h"
#include "base/Clock.h"
#include "economy/rewards/RewardManager.h"
#include "engine/Application.h"
#include "engine/io/Files.h"
#include "engine/values/Strings.h"
#include "profile/core/ProfileSettings.h"
#include "profile/economy/ProfileLives.h"
#include "tests/scenarios/accounts/AccountsTest.h"

namespace rummage {
namespace {

using SettingsWindow = AccountsTest;
using Updates = AccountsTest;

// Negative once the end time has passed. Callers allow a minute either way, because time goes on
// between the grant and the reading.
double UnlimitedMinutesLeft()
{
    return (Profile::instance().lives().unlimitedEndTime - Clock::now()).totalSeconds() / 60;
}

TEST_F(SettingsWindow, SwitchesAndConsentOutlastARestart)
{
    Driver game(OnDevice(1, 3));
    OpenSettings(game);
    game.Tap("MusicButton");
    game.Tap("PlayerIDButton");
    EXPECT_EQ(Application::clipboard(), ToUpper(AnalyticsManager::userID()));

    // Withdrawing consent leads through a window with a counter-offer, and only declining that one
    // returns to the settings with consent denied.
    TapInto(game, "TargetedAdsToggle", "targetedAdsRewardedVideo");
    TapInto(game, "DeclineButton", "settings");
    game.Restart();
    OpenSettings(game);
    EXPECT_TRUE(game.IsVisible("MusicIconOff"));
    EXPECT_EQ(AdvertisingManager::instance().consent(), AdvertisingConsent::DENIED);
    // Giving consent again asks nothing further: half a second after the tap it is granted.
    game.Tap("TargetedAdsToggle");
    game.Wait(0.5f);
    EXPECT_EQ(AdvertisingManager::instance().consent(), AdvertisingConsent::GRANTED);
    TapInto(game, "LanguageButton", "languageSelection");
}

TEST_F(Updates, AClassicPlayerIsOfferedTheNewLookAfterAWinAndMayGoBackADayLater)
{
    DriverOptions options = OnDevice(1, 3);
    // With zero days between popups, the second offer below can follow the first without any
    // skipped time.
    options.config.Set("newItems.newItemsGameplayMode", "classic").Set("newItems.showPopupEveryXDays", 0);
    Driver game(options);
    game.Home();
    // Stands in for a won level. It is set again below because the first offer was closed without
    // a change of look.
    VersionUpdateManager::instance().newItemsBehaviorDidWinALevel = true;
    game.Until("newItemsIntro");
    game.Tap("CloseButton");
    game.Wait(1);
    EXPECT_EQ(game.top(), "mainScreen");
    EXPECT_TRUE(Profile::instance().player().isClassicItems());

    VersionUpdateManager::instance().newItemsBehaviorDidWinALevel = true;
    game.Until("newItemsIntro");
    game.Tap("ConfirmButton");
    game.Tap("ConfirmButton");
    game.Tap("CloseButton");
    OpenSettings(game);
    // 1440 minutes are one day of unlimited lives, and the button for going back to the classic
    // look stays hidden at this point.
    EXPECT_NEAR(UnlimitedMinutesLeft(), 1440, 1);
    EXPECT_FALSE(game.IsVisible("ItemsDesignButton"));

    // 25 hours, so the day is over with an hour to spare.
    game.Skip(25 * 3600);
    OpenSettings(game);
    TapInto(game, "ItemsDesignButton", "newItemsChange");
    game.Tap("ConfirmationToggleButton");
    TapInto(game, "ConfirmButton", "settings");
    EXPECT_TRUE(Profile::instance().player().isClassicItems());
}

TEST_F(Updates, TheNewLookAndTheNewVersionAreCelebratedInTurnEvenWithAShortTable)
{
    DriverOptions options = OnDevice(1, 3);
    // A saved version older than the running one is what makes the game celebrate an update.
    options.profile.Edit("versionUpdate").Set("version", "0.0.1");
    options.config.Set("newItems.newItemsGameplayMode", "classic")
        .Set("newItems.shouldShowNewItemsUpdateOverlay", true);
    Driver game(options);
    // IsAlive is asked first, so that the instance is not touched before it exists. The table goes
    // in after the initialization and before the overlay draws from it.
    game.WaitFor("the rewards", [] { return RewardManager::IsAlive() && RewardManager::instance().initialized(); });
    // One draw of 50 coins and no entry for the new version, whose 30 minutes are expected all the
    // same.
    RewardManager::instance().Load(Json::Parse(R"({"newItemsUpdate": [[{"type": "coin", "amount": 50}]]})"));
    const int before = Coins();

    game.Until("newItemsUpdateOverlay");
    // Back does not get past the overlay: its claim button is still there for the next tap.
    game.Back();
    TapInto(game, "ClaimButton", "newGameVersion");
    // The new version's window is open and unclaimed here, yet its 30 minutes must survive the
    // restart.
    game.Restart();
    game.Home();
    EXPECT_FALSE(Profile::instance().player().isClassicItems());
    EXPECT_EQ(Coins(), before + 50);
    EXPECT_NEAR(UnlimitedMinutesLeft(), 30, 1);
}

TEST_F(Updates, TheNewLookAndItsRewardsReachTheDiskTogether)
{
    DriverOptions options = OnDevice(1, 3);
    options.config.Set("newItems.newItemsGameplayMode", "classic")
        .Set("newItems.shouldShowNewItemsUpdateOverlay", true);
    Driver game(options);
    game.Until("newItemsUpdateOverlay");
    const int before = Coins();
    // The disk fills up as soon as the new look has been written.
    Tracked watch;
    // Once a save has found the new look on, later writes fail. Coins saved in a second step would
    // be lost, so the test passes only if look and coins go out in the same write.
    Profile::instance().OnPostSave.Subscribe(&watch, [](bool) {
        if (!Profile::instance().player().isClassicItems())
            Files::SimulateFullDisk(true);
    });
    game.Tap("ClaimButton");
    Files::SimulateFullDisk(false);
    game.Restart();
    game.Home();
    EXPECT_FALSE(Profile::instance().player().isClassicItems());
    EXPECT_GT(Coins(), before);
}

TEST_F(Updates, AQuitBeforeTheNewVersionIsCelebratedKeepsItsGiftAndItIsGivenOnce)
{
    DriverOptions options = OnDevice(1, 3);
    options.profile.Edit("versionUpdate").Set("version", "0.0.1");
    Driver game(options);
    game.WaitFor("the version check",
        [] { return VersionUpdateManager::IsAlive() && VersionUpdateManager::instance().ready(); });
    // The quit has to come before the celebration, or the restart would not test a gift still
    // owed.
    ASSERT_NE(game.top(), "newGameVersion");
    game.Restart();
    game.Until("newGameVersion");
    EXPECT_NEAR(UnlimitedMinutesLeft(), 30, 1);

    // A second grant would show here as about 60 minutes instead of 30.
    game.Restart();
    game.Home();
    EXPECT_NEAR(UnlimitedMinutesLeft(), 30, 1);
}

TEST_F(Updates, TheNewVersionGrantsTheRewardThatItShowsWhateverTheDraw)
{
    DriverOptions options = OnDevice(1, 3);
    options.profile.Edit("versionUpdate").Set("version", "0.0.1");
    Driver game(options);
    game.WaitFor("the rewards", [] { return RewardManager::IsAlive() && RewardManager::instance().initialized(); });
    Json choices = Json::Array();
    // Fifty equally likely amounts, 10 to 500. If the claim drew again instead of granting what
    // was shown, the two would agree only about once in fifty runs.
    for (int amount = 10; amount <= 500; amount += 10)
        choices.Add(Json::Object({{"type", "coin"}, {"amount", amount}, {"weight", 1}}));
    RewardManager::instance().Load(Json::Object({{"newVersionUpdate", Json::Array({choices})}}));
    const int before = Coins();

    game.Until("newGameVersion");
    const std::string shown = game.TextOf("RewardElement/RewardAmountText");
    TapInto(game, "ClaimButton", "mainScreen");
    EXPECT_EQ(std::to_string(Coins() - before), shown);
}

} // namespace
} // namespace rummage
