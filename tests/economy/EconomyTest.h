// The fixture of the economy's tests: a new player, the app's and the economy's managers, and a server clock that is
// ready until a test says otherwise.
#pragma once

#include "app/AppModule.h"
#include "base/Clock.h"
#include "base/managers/ManagerBase.h"
#include "config/Config.h"
#include "economy/EconomyModule.h"
#include "economy/lives/LivesManager.h"
#include "economy/rewards/RewardManager.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/economy/ProfileLives.h"
#include "tests/support/UiTest.h"

namespace rummage {

// Starts the economy in its constructor, so each test begins with everything running. A test that
// imitates a closed game calls Launch again after Restart.
class EconomyTest : public UiTest {
protected:
    using enum Reward::Type;
    using Rewards = std::vector<Reward>;

    EconomyTest() { Launch(); }

    // The order counts: config, profile and clock are in place before the modules are installed,
    // and the managers are initialised only once all of them exist.
    void Launch()
    {
        Config::instance().Load();
        Profile::Load();
        // The flag is read through `this` at each call, so a test can change it at any time.
        Clock::Install(m_owner, DateTime::UtcNow, [this] { return m_isClockReady; });
        InstallApp(scene());
        InstallEconomy(scene());
        for (ManagerBase* manager : root().GetAllInChildren<ManagerBase>())
            manager->Init();
        Step(2);
    }

    void SkipMinutes(double minutes)
    {
        // Skipping only moves the time; the two frames after it let the managers act on it.
        Time::Skip(minutes * 60);
        Step(2);
    }

    std::string TextAt(std::string_view path) { return The<Text>(path).text(); }

    static ProfilePlayer& player() { return Profile::instance().player(); }
    static ProfileLives& lives() { return Profile::instance().lives(); }
    static LivesManager& livesManager() { return LivesManager::instance(); }
    static RewardManager& rewardManager() { return RewardManager::instance(); }

    Tracked m_owner;
    bool m_isClockReady = true;
};

} // namespace rummage
