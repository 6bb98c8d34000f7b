// A whole game that stands in a level, with no ads in the way.
#pragma once

#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "engine/core/Assets.h"
#include "engine/io/Files.h"
#include "gameflow/GameScreen.h"
#include "gameflow/GameScreenHooks.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/economy/ProfileLives.h"
#include "tests/driver/Driver.h"

#include <gmock/gmock.h>

namespace rummage {

class GameScreenTest : public testing::Test {
protected:
    /// `beforeLevel` runs once the modules are installed: the moment to fill slots.
    void StartAt(
        int levelNumber, Json config = {}, const std::function<void()>& beforeLevel = [] {})
    {
        m_game.reset();
        DriverOptions options;
        options.profile = PlayerAtLevel(levelNumber);
        options.config = Json::Object({{"ads.interstitials.minimumLevel", 1000}, {"tutorials.inGameEnabled", false}});
        options.config.SetAll(config);
        Launch(options);
        Assets::Mount(m_assets.path());
        game().WaitFor("the first screen", [&] { return !game().top().empty() && game().top() != "splash"; });
        // What the game screen hands on is what the main screen is shown with.
        Screen::OnScreenShown.Subscribe(&ScreenManager::instance(), [this](Screen& screen) {
            if (&screen == ScreenManager::instance().GetScreen<Screen>("mainScreen"))
                m_earnings = screen.shownParams();
        });
        beforeLevel();
        PopupManager::instance().Close();
        game().Show("game");
        game().Play();
        game().TakeEvents();
    }

    void Launch(const DriverOptions& options) { m_game.emplace(options); }

    /// Before StartAt.
    void AddAsset(const std::string& name, std::string_view content)
    {
        std::filesystem::create_directories((m_assets.path() / name).parent_path());
        Files::WriteAt(m_assets.path() / name, content);
    }

    Driver& game() { return *m_game; }
    static Level& level() { return *Level::current(); }
    static GameScreen& screen() { return *ScreenManager::instance().GetScreen<GameScreen>("game"); }
    static Balance& lives() { return Profile::instance().lives().count; }

    void TapIn(std::string_view popup, std::string_view button)
    {
        game().Until(popup);
        game().Tap(button);
    }

    void WinAtOnce()
    {
        level().CheatWin();
        game().WaitFor("the victory", [] { return level().state() == Level::State::VICTORY; });
    }

    /// What the screen hands on when it leaves.
    Params AwaitEarnings()
    {
        game().WaitFor("the screen to leave", [&] { return m_earnings.has_value(); });
        return *m_earnings;
    }

    /// The names of the events since the last call; EventNamed then gives their parameters.
    std::vector<std::string> TakeEventNames()
    {
        m_events = game().TakeEvents();
        std::vector<std::string> names;
        for (const Json& event : m_events.items())
            names.push_back(event["name"].asString());
        return names;
    }

    Json EventNamed(std::string_view name) const
    {
        const auto event = std::ranges::find(m_events.items(), Json(name), [](const Json& e) { return e["name"]; });
        return event != m_events.items().end() ? (*event)["params"] : Json();
    }

private:
    TempDir m_assets;
    std::optional<Params> m_earnings;
    std::optional<Driver> m_game;
    Json m_events;
};

} // namespace rummage
