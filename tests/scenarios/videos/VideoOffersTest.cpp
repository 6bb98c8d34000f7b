/*
 * Plays the offers that pay out for a rewarded video through the running game, tapping buttons as
 * a player would, and compares the profile before and after. A test waits until a video can be
 * shown, taps an offer, and then either finishes, abandons or fails the test ad. Each test builds
 * its own driver with a starting level, and the helpers act on that driver or read the game's
 * singletons. Changes to saved levels, lives and consent are written straight into the game
 * between taps to reach the next situation.
 */
#include "ads/StoreRVManager.h"
#include "features/videos/BoostPackageOfferManager.h"
#include "level/Level.h"
#include "platform/ads/TestAds.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/economy/ProfileLives.h"
#include "profile/sales/ProfileStoreOffers.h"
#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

namespace rummage {
namespace {

void WatchVideo(Driver& game)
{
    // The half second beyond the video's length makes the tap on the close button end a finished
    // video. Closing at once, as the gift test does first, counts as abandoning it.
    game.Wait(TestAds::VIDEO_SECONDS + 0.5f);
    game.Tap("TestAds/CloseButton");
    game.Wait(0.5f);
}

void WaitForVideo(Driver& game)
{
    game.WaitFor("a video",
        [] { return AdvertisingManager::IsAlive() && AdvertisingManager::instance().CanShowRewardedVideo(); });
}

std::string GiftText()
{
    std::string text;
    for (const Reward& reward : StoreRVManager::GetRewards())
        text += fmt::format("{} {};", EnumName(reward.type), reward.amount);
    return text;
}

int UndoCount()
{
    return Profile::instance().player().undo;
}

TEST(VideoOffers, TheFreeGiftIsPaidOnceAndItsCooldownOutlastsARestart)
{
    Driver game({.profile = PlayerAtLevel(10)});
    game.Home();
    WaitForVideo(game);
    game.Tap("StoreRVButton");
    game.Tap("TestAds/CloseButton");
    WaitForVideo(game);
    EXPECT_TRUE(StoreRVManager::IsCooldownFinished()) << "an abandoned video costs no turn";

    game.Tap("StoreRVButton");
    WatchVideo(game);
    // Leaving and returning to the game after the reward must not pay it again, so the claims are
    // counted only after both.
    game.Pause();
    game.Resume();
    int claims = 0;
    const Json events = game.TakeEvents();
    for (const Json& event : events.items())
        claims += event["name"].asString() == "rewardReceived";
    EXPECT_EQ(claims, 1);

    const std::string nextGift = GiftText();
    game.Restart();
    game.Home();
    WaitForVideo(game);
    EXPECT_EQ(GiftText(), nextGift);
    // A video is ready at this point, so the cooldown is what keeps the ad from opening.
    game.Tap("StoreRVButton");
    EXPECT_FALSE(AdvertisingManager::instance().fullScreenAdShowing());

    game.Skip(StoreRVManager::timeLeftToNextVideo().totalSeconds() + 1);
    game.WaitFor("the next gift", StoreRVManager::CanStartStoreRV);
}

TEST(VideoOffers, TheBoosterPackagePaysOnlyForAFinishedVideoAndKeepsItsDistance)
{
    const Json config = Json::Object({{"boostPackageOffer.minimumLevel", 5}, {"boostPackageOffer.levelInterval", 3},
        {"boostPackageOffer.rewardAmount", 2}});
    Driver game({.profile = PlayerAtLevel(5), .config = config});
    game.Home();
    // With -1 as the last level, the interval of 3 does not hold back the first offer.
    Profile::instance().boostPackageOffer().lastOfferShownLevel = -1;
    game.Until("boostPackageOffer");
    const int before = UndoCount();
    // The ad fails to show, so the claim leads back to the main screen unpaid. The undo count is
    // checked further down, after the next offer has appeared.
    TestAds::faults().show = true;
    game.Tap("ClaimButton");
    game.Until("mainScreen");
    TestAds::faults().show = false;

    // Without a ready video the check at level 6 could pass for the wrong reason.
    WaitForVideo(game);
    Profile::instance().progress().savedLevel = 6;
    EXPECT_FALSE(BoostPackageOfferManager::instance().IsGoingToShowPopup());
    Profile::instance().progress().savedLevel = 7;
    game.WaitFor("the next offer", [&] { return game.top() == "boostPackageOffer"; });
    EXPECT_EQ(UndoCount(), before);

    game.Tap("ClaimButton");
    WatchVideo(game);
    EXPECT_EQ(UndoCount(), before + 2);
    EXPECT_NE(game.top(), "boostPackageOffer");
}

/// As a player who has declined targeted ads: says no once, finds the offer as it was, then says yes and watches.
void WatchThroughTheGate(Driver& game, std::string_view button)
{
    SCOPED_TRACE(game.top());
    const std::string offer = game.top();
    AdvertisingManager::instance().setConsent(AdvertisingConsent::DENIED);
    WaitForVideo(game);
    // Declining must lead back to the same offer, which the second pass waits for before it taps
    // again and accepts.
    for (const char* answer : {"DeclineButton", "AcceptButton"}) {
        game.Until(offer);
        game.Tap(button);
        game.Until("targetedAdsRewardedVideo");
        game.Tap(answer);
    }
    WatchVideo(game);
    EXPECT_NE(game.top(), offer);
}

TEST(VideoOffers, EachPopupOutlivesTheConsentQuestionAndPaysOnce)
{
    const Json config = Json::Object({{"boostPackageOffer.rewardAmount", 2}, {"game.isFreeOOTandOOSEnabled", false}});
    Driver game({.profile = PlayerAtLevel(17), .config = config});
    game.Home();

    const int undo = UndoCount();
    game.Show("boostPackageOffer");
    WatchThroughTheGate(game, "ClaimButton");
    EXPECT_EQ(UndoCount(), undo + 2);

    game.Home();
    Profile::instance().lives().count = 0;
    game.Tap("ButtonPlay");
    game.Until("preGame");
    game.Tap("PlayButton");
    game.Until("getMoreLives");
    WatchThroughTheGate(game, "LivesRvButton");
    EXPECT_EQ(Profile::instance().lives().count.value(), 1);

    game.Home();
    game.Play();
    // A full tray stops the level, and the finished video must set that same level going again.
    game.FillTray();
    game.Until("collectorFull");
    WatchThroughTheGate(game, "RewardedVideoButton");
    EXPECT_EQ(Level::current()->state(), Level::State::GAME_ON);
}

} // namespace
} // namespace rummage
