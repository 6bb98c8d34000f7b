// The fixture of tests that need a running level: a Level in a bare scene, and a record of its analytics events.
#pragma once

#include "analytics/AnalyticsManager.h"
#include "config/Config.h"
#include "engine/ui/Display.h"
#include "level/Level.h"
#include "level/LevelModule.h"
#include "level/board/Board.h"
#include "level/collector/Collector.h"
#include "level/data/LevelProperties.h"
#include "profile/Profile.h"
#include "tests/support/EngineTest.h"

namespace rummage {

class LevelFixture : public EngineTest {
protected:
    struct Reports : AnalyticsLoggerBase {
        void ReportEvent(const std::string& name, Json& parameters) override { byName[name].push_back(parameters); }
        std::map<std::string, std::vector<Json>> byName;
    };

    void SetUp() override
    {
        Config::instance().Load();
        Configure("game.dynamicItemCountFactor", 0);
        Configure("game.preGameBoosts.stopTimerWhenActive", false);
        reports = scene().AddManager<AnalyticsManager>().object().Add<Reports>();
        InstallLevel(scene());
        for (ManagerBase* manager : root().GetAllInChildren<ManagerBase>())
            manager->Init();
        level = Level::Create();
        level->Init(root().AddChild("Overlay"));
    }

    static Rect gameArea() { return {Display::canvas().min + Vec2(40, 235), Display::canvas().max - Vec2(40, 450)}; }
    static void Configure(std::string_view key, const Json& value) { Config::instance().SetRawEntry(key, value); }
    static ProfileProgress& progress() { return Profile::instance().progress(); }

    /// Goals of these items and nothing else, for 100 seconds.
    static LevelProperties WithGoals(std::vector<GoalItemProperties> goals)
    {
        return {.duration = 100, .goals = {std::move(goals)}};
    }

    /// Until it takes taps.
    void Start(const LevelProperties& properties = WithGoals({{"new_apple", 3}}))
    {
        ASSERT_TRUE(level->Play(gameArea(), &properties));
        Step();
    }

    /// Picks an item of that id, which is added when the board has none.
    void Pick(const std::string& id)
    {
        const auto items = level->board().items();
        const auto found = std::ranges::find(items, id, &Item::id);
        (found != items.end() ? *found : level->board().AddItem(id, ItemPlacement::FLOOR))->Select();
    }

    /// Picks three apples, and waits for the victory that they bring.
    void Win()
    {
        for (int i = 0; i < 3; ++i)
            Pick("new_apple");
        RunFor(1.5f);
        ASSERT_EQ(level->state(), Level::State::VICTORY);
    }

    /// How often the event is raised from now on.
    template <class... Args>
    const int& Times(Event<Args...>& event)
    {
        int& times = *m_times.emplace_back(std::make_unique<int>());
        event.Subscribe(m_subscriptions, [&times] { ++times; });
        return times;
    }

    Ref<Level> level;
    Ref<Reports> reports;

private:
    std::vector<std::unique_ptr<int>> m_times;
    Tracked m_subscriptions;
};

} // namespace rummage
