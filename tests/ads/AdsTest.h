// The fixture of the ads' tests: the windows and the ads module, with the test ads and real touches.
#pragma once

#include "ads/AdsModule.h"
#include "ads/AdvertisingManager.h"
#include "app/AppModule.h"
#include "app/windows/PopupManager.h"
#include "app/windows/transitions/Fader.h"
#include "base/managers/InitializationManager.h"
#include "config/Config.h"
#include "platform/ads/TestAds.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "profile/core/ProfileSegmentation.h"
#include "tests/support/UiTest.h"

#include <gmock/gmock.h>

namespace rummage {

// Starts the app with its ads module for a chosen player and drives it by taps and simulated time.
// Launch has to run before the helpers that reach the managers, since it installs them. Offer then
// records each video's answer in m_answers, and WatchVideo lets one play out and closes it.
class AdsTest : public UiTest {
protected:
    struct Player {
        AdvertisingConsent consent = AdvertisingConsent::GRANTED;
        std::string country = "us";
        int level = 50;
    };

    /// Runs until the ads that can load have loaded.
    void Launch(const Player& player)
    {
        // The player's data is filled in before the managers are installed, so that they start
        // with this consent, country and level.
        Config::instance().Load();
        Profile::Load();
        Profile::instance().settings().general.consent = player.consent;
        Profile::instance().segmentation().countryCode = player.country;
        // Level 50 is stored as a savedLevel of 49.
        Profile::instance().progress().savedLevel = player.level - 1;
        Display::Resize(Display::REFERENCE_SIZE);
        InstallApp(scene());
        InstallAds(scene());
        scene().AddManager<InitializationManager>().Init();
        Fader::instance().Hide();
        RunFor(2);
    }
    void Launch() { Launch({}); }

    static AdvertisingManager& ads() { return AdvertisingManager::instance(); }
    static std::string popup() { return PopupManager::instance().currentPopupName(); }

    void Press(std::string_view path)
    {
        const auto point = Input::ReachablePoint(At(path));
        ASSERT_TRUE(point) << path << " cannot be reached";
        Tap(*point);
        Step(2);
    }

    void Offer(VideoOptions options = {})
    {
        ads().OfferVideo("test", {m_owner, [this](bool completed) { m_answers.push_back(completed); }}, options);
        Step(2);
    }

    void WatchVideo()
    {
        // The extra tenth of a second puts the clock past the video's end before the close button
        // is tapped.
        RunFor(TestAds::VIDEO_SECONDS + 0.1f);
        Press("TestAds/CloseButton");
    }

    Tracked m_owner;
    // One entry for each answer in order of arrival, true for a completed video.
    std::vector<bool> m_answers;
};

} // namespace rummage
