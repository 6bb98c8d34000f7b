/*
 * Runs the ads manager against test ads whose faults can be switched on: failed starts, loads and
 * shows, and repeated closes. The tests check that each offer or interstitial answers its caller
 * once, that the music comes back, and that the manager returns to idle. Faults and built-in
 * settings that have to hold from the start are set before Launch, and simulated time carries the
 * retries and intervals forward.
 */
#include "app/audio/MusicManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "engine/Application.h"
#include "engine/scene/Time.h"
#include "platform/Device.h"
#include "profile/core/ProfilePlayer.h"
#include "tests/ads/AdsTest.h"

namespace rummage {
namespace {

using testing::ElementsAre;

TEST_F(AdsTest, TheLibraryWaitsForConsentAndThenRuns)
{
    Launch({.consent = AdvertisingConsent::UNKNOWN, .country = "de"});
    EXPECT_EQ(ads().state(), AdvertisingManager::State::WAITING_FOR_CONSENT);
    EXPECT_EQ(TestAds::instance().startCount(), 0);

    ads().setConsent(AdvertisingConsent::DENIED);
    RunFor(2);
    EXPECT_EQ(ads().state(), AdvertisingManager::State::IDLE);
    EXPECT_TRUE(ads().CanShowRewardedVideo());
    EXPECT_FALSE(TestAds::instance().isPersonalised());
}

TEST_F(AdsTest, AFailedStartIsRetriedWithGrowingDelays)
{
    TestAds::faults().start = true;
    Launch();
    // Each pair holds the seconds to advance and the starts counted by then. Launch has already
    // used 2 seconds, so the checks fall at about 9, 11, 29, 31, 69 and 71. The retries therefore
    // come near 10, 30 and 70, which are gaps of 10, 20 and 40 seconds.
    for (const auto& [seconds, starts] : {std::pair{7, 1}, {2, 2}, {18, 2}, {2, 3}, {38, 3}, {2, 4}}) {
        RunFor(static_cast<float>(seconds));
        EXPECT_EQ(TestAds::instance().startCount(), starts) << Time::unscaledTime();
    }
    TestAds::faults().start = false;
    // Reaches about 153 seconds, past a retry at 150 should the gap double again to 80, with time
    // left for a video to load.
    RunFor(82);
    EXPECT_TRUE(ads().CanShowRewardedVideo());
}

TEST_F(AdsTest, EveryOfferedVideoIsAnsweredExactlyOnce)
{
    Launch();
    // The next video has to load before it can be offered, so this polls once a second for at most
    // 5 seconds.
    const auto reload = [this] {
        for (int second = 0; second < 5 && !ads().CanShowRewardedVideo(); ++second)
            RunFor(1);
    };

    Offer();
    Offer();
    EXPECT_THAT(m_answers, ElementsAre(false)) << "a second offer is refused while one plays";
    WatchVideo();
    // The exchange empties the list, so that each stage sees its own answers only.
    EXPECT_THAT(std::exchange(m_answers, {}), ElementsAre(false, true));

    reload();
    Offer();
    Input::PressKey(Input::Key::BACK);
    // Waits beyond the video's full length, so that a late completion would turn up as a second
    // answer.
    RunFor(TestAds::VIDEO_SECONDS + 1);
    EXPECT_THAT(std::exchange(m_answers, {}), ElementsAre(false)) << "abandoned";

    reload();
    TestAds::faults().show = true;
    Offer();
    EXPECT_THAT(std::exchange(m_answers, {}), ElementsAre(false)) << "failed";
    EXPECT_FALSE(ads().fullScreenAdShowing());
    EXPECT_FALSE(MusicManager::instance().isMuted());
    TestAds::faults().show = false;

    reload();
    Device::current().isInternetReachable = false;
    Offer({.onStart = {m_owner, [] { ADD_FAILURE() << "a refused video must not hide its popup"; }}});
    Device::current().isInternetReachable = true;
    Offer();
    WatchVideo();
    EXPECT_THAT(m_answers, ElementsAre(false, true)) << "the refused offer is not paid by the next video";
    // Of all these offers just the first and the last were watched to the end.
    EXPECT_EQ(Profile::instance().segmentation().rewardedVideosWatched, 2);
}

TEST_F(AdsTest, MutingForAnAdLeavesThePlayersVolumeAlone)
{
    Launch();
    MusicManager::instance().setVolume(0.7f);
    Offer();
    EXPECT_TRUE(MusicManager::instance().isMuted());
    // Muting is kept apart from the stored setting, which still reads 0.7 while the ad plays.
    EXPECT_EQ(Profile::instance().settings().audio.musicVolume, 0.7f);
    WatchVideo();
    EXPECT_FALSE(MusicManager::instance().isMuted());
}

TEST_F(AdsTest, AVideoThatNeverFillsIsReloadedUntilItDoes)
{
    TestAds::faults().load = true;
    Launch();
    // RunFor sits in the loop's step, so the check is repeated each second for 100 seconds.
    for (int second = 0; second < 100; ++second, RunFor(1))
        ASSERT_FALSE(ads().CanShowRewardedVideo());
    TestAds::faults().load = false;
    // The load fault is gone, but the next attempt may still be waiting out its delay, hence up to
    // 40 more seconds.
    for (int second = 0; second < 40 && !ads().CanShowRewardedVideo(); ++second)
        RunFor(1);
    EXPECT_TRUE(ads().CanShowRewardedVideo());
}

TEST_F(AdsTest, EachCapHoldsBackTheInterstitial)
{
    // Each entry applies one condition to a player who could otherwise get an interstitial. The
    // ad-free hours stand last because they outlast a restart and would hold back a round after
    // them.
    const std::pair<const char*, std::function<void()>> caps[] = {
        {"ads removed", [] { Profile::instance().player().adsRemoved = true; }},
        {"level", [] { Config::instance().Set("ads.interstitials.minimumLevel", 51); }},
        {"offline", [] { Device::current().isInternetReachable = false; }},
        {"busy", [] { BusyOverlay::instance().Show(); }},
        {"grace after a video", [this] { Offer(), WatchVideo(); }},
        {"ad-free hours, across a restart", [this] { ads().DontShowAdsForXHours(1), Restart(), Launch(); }},
    };
    for (const auto& [name, apply] : caps) {
        Restart();
        Launch();
        // The default player is on level 50, which passes a minimum of 50 and fails the 51 that
        // the level entry sets.
        Config::instance().Set("ads.interstitials.minimumLevel", 50);
        ASSERT_TRUE(ads().CanShowInterstitial(true)) << name;
        apply();
        EXPECT_FALSE(ads().CanShowInterstitial(true)) << name;
        // The flag belongs to the profile, so it is cleared and saved before the next round loads
        // the profile again.
        Profile::instance().player().adsRemoved = false;
        Profile::Save();
    }
}

TEST_F(AdsTest, InterstitialsKeepTheirIntervalAndLetTheCallerGoOnOnce)
{
    // A chance of 100 percent takes the luck out of the test, leaving only the intervals to
    // decide.
    Config::instance().ReplaceBuiltIn("ads.interstitials.showChancePercent", 100);
    Config::instance().ReplaceBuiltIn("ads.interstitials.minimumIntervalWin", 30);
    Config::instance().ReplaceBuiltIn("ads.interstitials.minimumIntervalLose", 60);
    Launch();
    int wentOn = 0;
    const Callback<> goOn{m_owner, [&] { ++wentOn; }};

    ASSERT_TRUE(ads().TryShowInterstitial("test", goOn));
    RunFor(1);
    EXPECT_EQ(wentOn, 0);
    Press("TestAds/CloseButton");
    // About 28 seconds after the ad appeared the 30-second win interval still refuses another.
    RunFor(27);
    EXPECT_EQ(wentOn, 1);
    EXPECT_FALSE(ads().TryShowInterstitial("test", goOn));

    RunFor(3);
    // By now 30 seconds have passed, which would do after a win, but the lost level makes the
    // 60-second interval count.
    ads().OnLevelResult(false);
    EXPECT_FALSE(ads().CanShowInterstitial());
    ads().OverrideCooldownSecondsForXHours(1, 5);
    TestAds::faults().show = true;
    // The attempt is accepted and only then fails to show, and the caller must still be sent on,
    // exactly once.
    ASSERT_TRUE(ads().TryShowInterstitial("test", goOn));
    Step(2);
    EXPECT_EQ(wentOn, 2);
    EXPECT_EQ(ads().state(), AdvertisingManager::State::IDLE);
    EXPECT_FALSE(MusicManager::instance().isMuted());
}

TEST_F(AdsTest, AnInterstitialsLateSecondCloseLeavesTheVideoAfterItAlone)
{
    Config::instance().ReplaceBuiltIn("ads.interstitials.showChancePercent", 100);
    TestAds::faults().repeatedDismissal = true;
    Launch();
    ASSERT_TRUE(ads().TryShowInterstitial("test"));
    Press("TestAds/CloseButton");
    Offer();
    // Gives the interstitial's repeated close time to arrive while the video is open; it must not
    // end the video or bring the music back.
    RunFor(1.5f);
    EXPECT_EQ(ads().state(), AdvertisingManager::State::REWARDED_VIDEO);
    EXPECT_TRUE(MusicManager::instance().isMuted());
    WatchVideo();
    RunFor(1.5f);
    EXPECT_THAT(m_answers, ElementsAre(true));
    EXPECT_EQ(ads().state(), AdvertisingManager::State::IDLE);
}

TEST_F(AdsTest, OnlyALongUnannouncedAbsenceEndsInAnInterstitial)
{
    Config::instance().ReplaceBuiltIn("ads.interstitials.showChancePercent", 100);
    Config::instance().ReplaceBuiltIn("ads.interstitials.showOnAppResume", true);
    Config::instance().ReplaceBuiltIn("ads.interstitials.appResumedThreshold", 60);
    Launch();
    const auto showsAfter = [](double seconds) {
        Application::setPaused(true);
        Time::Skip(seconds);
        Application::setPaused(false);
        return ads().fullScreenAdShowing();
    };
    // Exactly 60 seconds away is not enough for a threshold of 60, while 61 seconds is.
    EXPECT_FALSE(showsAfter(60));
    // Switching it off covers a single return: the following absence shows an ad although nothing
    // switched it on again.
    ads().setShowInterstitialOnResume(false);
    EXPECT_FALSE(showsAfter(61));
    EXPECT_TRUE(showsAfter(61));
}

TEST_F(AdsTest, TheSpacerMakesRoomForTheBannerAndOneHiddenWhileLoadingNeverShows)
{
    Launch();
    Build(R"(<Object name="Content" with="BannerAdSpacer"/>)");
    const auto whole = Edges("Content");

    ads().ShowBanner();
    ads().HideBanner();
    RunFor(1);
    // The banner was hidden before it had loaded, and a second later it must still not have
    // appeared.
    EXPECT_FALSE(root().Find("TestBanner"));

    ads().ShowBanner();
    RunFor(1);
    // Only edge 1 of the content moves, and it lands on edge 3 of the banner, so the two meet
    // without gap or overlap.
    EXPECT_THAT(Edges("Content"), ElementsAre(whole[0], Edges("TestBanner")[3], whole[2], whole[3]));
    EXPECT_GT(Edges("Content")[1], whole[1] + 100);

    ads().HideBanner();
    Step(2);
    EXPECT_FALSE(root().Find("TestBanner"));
    EXPECT_EQ(Edges("Content"), whole);
}

} // namespace
} // namespace rummage
