// The fixture of a feature's tests: a live level in a bare scene with the app and the economy, and the features that
// InstallFeatures adds, on a server clock that the test sets and can lose, with a record of the analytics events.
#pragma once

#include "app/AppModule.h"
#include "base/Clock.h"
#include "economy/EconomyModule.h"
#include "tests/level/play/LevelFixture.h"

namespace rummage {

class FeatureFixture : public LevelFixture {
protected:
    void SetUp() override { Launch(); }

    /// Adds the features under test to the scene, after the app, the economy and the level.
    virtual void InstallFeatures() = 0;

    /// Starts a run of the game on the saved profile, with the values of Set over the built-in ones.
    void Launch()
    {
        Config::instance().Load();
        Profile::Load();
        for (const auto& [key, value] : m_config)
            Configure(key, value);
        Clock::Install(
            m_owner, [this] { return m_now; }, [this] { return m_isClockReady; });
        reports = scene().AddManager<AnalyticsManager>().object().Add<Reports>();
        InstallApp(scene());
        InstallEconomy(scene());
        InstallLevel(scene());
        InstallFeatures();
        for (ManagerBase* manager : root().GetAllInChildren<ManagerBase>())
            manager->Init();
        level = Level::Create();
        level->Init(root().AddChild("Overlay"));
        Step();
    }

    /// Kills the game and starts it again.
    void Relaunch()
    {
        Restart();
        Launch();
    }

    /// Kept over relaunches.
    void Set(std::string key, Json value)
    {
        Configure(key, value);
        m_config.emplace_back(std::move(key), std::move(value));
    }

    /// The analytics reports named `name` since the last call.
    std::vector<Json> Take(const std::string& name)
    {
        std::vector<Json> taken = std::move(reports->byName[name]);
        reports->byName.erase(name);
        return taken;
    }

    /// That parameter of each report named `name` since the last call.
    std::vector<std::string> TakeParameter(const std::string& name, std::string_view parameter)
    {
        std::vector<std::string> values;
        for (const Json& report : Take(name))
            values.push_back(report[parameter].asString());
        return values;
    }

    DateTime m_now{2026, 12, 15, 12};
    bool m_isClockReady = true;

private:
    std::vector<std::pair<std::string, Json>> m_config;
    Tracked m_owner;
};

} // namespace rummage
