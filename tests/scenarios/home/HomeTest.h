// The fixture of the home screen's tests: the whole game for an early player, with made-up features in slots, taken
// from the real ones where those have filled them.
#pragma once

#include "app/windows/ScreenManager.h"
#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "engine/io/Files.h"
#include "engine/templates/Components.h"
#include "game/Loader.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "home/MainScreen.h"
#include "home/buttons/HomePanelButtonBase.h"
#include "tests/driver/Driver.h"

#include <gmock/gmock.h>

#include <functional>
#include <vector>

namespace rummage {

/// A side button whose answers a test sets.
class FakeButton : public HomePanelButtonBase {
public:
    bool isFeatureActive() const override { return true; }
    int unlockLevel() const override { return unlocksAt; }
    std::optional<TimeSpan> timeLeft() const override { return TimeSpan::FromHours(28); }
    void Animate() override { PlayCollect(panel().collected("pearls")); }
    void OnClicked() override { ++clicks; }

    int unlocksAt = 1;
    int clicks = 0;
};

class HomeTest : public testing::Test {
protected:
    /// Slots may be filled from here on, until the first frame.
    void Launch(Json config = Json::Object(), int level = 3)
    {
        m_game.reset(); // Making the profile runs an engine of its own.
        config.Set("chests.starChestEnabled", false).Set("chests.levelChestEnabled", false);
        DriverOptions options;
        options.profile = PlayerAtLevel(level);
        options.config = config;
        LaunchWith(options);
    }

    void LaunchWith(const DriverOptions& options)
    {
        m_installed = false;
        m_game.emplace(options);
        Components::Register<FakeButton>();
        Loader::OnEnded.Subscribe(m_owner, [this] {
            m_installed = true;
            for (const auto& standIn : std::exchange(m_standIns, {}))
                standIn();
        });
    }

    /// Runs `fill` once every module is installed, so that a stand-in may take the slot of a feature that filled it.
    void FillOnceInstalled(std::function<void()> fill)
    {
        if (m_installed)
            fill();
        else
            m_standIns.push_back(std::move(fill));
    }

    /// The button's object and its template are named as the slot, which it takes from any feature that filled it.
    /// Both names are literals.
    void AddButton(std::string_view slot, std::string_view priority, PLACEMENT placement = PLACEMENT::LEFT)
    {
        const auto root = m_assets.path() / slot;
        std::filesystem::create_directories(root / "test/Templates");
        Files::WriteAt(root / "test/Templates" / fmt::format("{}.xml", slot),
            fmt::format(R"(<HomePanelButton name="{}" with="FakeButton" icon="emoji:🏆"/>)", slot));
        Assets::Mount(root);
        FillOnceInstalled([slot, priority, placement] {
            HomeHooks::buttons.Clear(slot);
            HomeHooks::buttons.Fill(slot, {slot, placement, priority});
        });
    }

    /// As if coming back from another screen.
    void Revisit(const Params& params = {}) { ScreenManager::instance().SetScreen(MainScreen::NAME, params, true); }

    void WaitForState(HomePanel::State state)
    {
        game().WaitFor("the panel's state", [state] { return HomePanel::IsAlive() && panel().state() == state; });
    }

    /// The parameters of the analytics events of that name since the last call.
    std::vector<Json> TakeEvents(std::string_view name)
    {
        std::vector<Json> found;
        const Json events = game().TakeEvents();
        for (const Json& event : events.items()) {
            if (event["name"] == Json(name))
                found.push_back(event["params"]);
        }
        return found;
    }

    void SwipeLeft()
    {
        game().Drag({430, 600}, {130, 600});
        game().Wait(1);
    }

    Driver& game() { return *m_game; }
    static HomePanel& panel() { return HomePanel::instance(); }
    static MainScreen& screen() { return MainScreen::instance(); }
    static FakeButton& button(std::string_view slot) { return *panel().GetButton<FakeButton>(slot); }

private:
    TempDir m_assets;
    Tracked m_owner;
    std::vector<std::function<void()>> m_standIns;
    bool m_installed = false;
    std::optional<Driver> m_game;
};

} // namespace rummage
