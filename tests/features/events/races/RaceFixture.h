// The fixture of the races' tests: a live level in a bare scene with the economy, the avatars and both races, on a
// server clock that the test sets and can lose, with a record of the analytics events.
#pragma once

#include "app/AppModule.h"
#include "base/Clock.h"
#include "economy/EconomyModule.h"
#include "features/events/races/RacesFeature.h"
#include "gameflow/GameScreenHooks.h"
#include "social/avatars/AvatarManager.h"
#include "tests/level/play/LevelFixture.h"

namespace rummage {

class RaceFixture : public LevelFixture {
protected:
    void SetUp() override { Launch(); }

    /// Starts a run of the game on the saved profile, with `config` over the built-in values.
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
        scene().AddManager<AvatarManager>();
        InstallRaces(scene());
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

    void Lose()
    {
        Start();
        GameScreenHooks::levelLost.CallAll();
    }

    /// The values of "parameter" in the reports named `name` since the last call.
    std::vector<std::string> Take(const std::string& name, std::string_view parameter)
    {
        std::vector<std::string> values;
        for (const Json& report : reports->byName[name])
            values.push_back(report[parameter].isString() ? report[parameter].asString() : report[parameter].Dump());
        reports->byName.erase(name);
        return values;
    }

    DateTime m_now{2026, 12, 15, 12};
    bool m_isClockReady = true;

private:
    std::vector<std::pair<std::string, Json>> m_config;
    Tracked m_owner;
};

} // namespace rummage
