// A world of devices that share one local server, for the teams' scenarios: each device's player is at level 30 when
// it first starts, and no simulated players act unless a test lets them.
#pragma once

#include "app/windows/Panel.h"
#include "engine/scene/Object.h"
#include "features/teams/TeamsManager.h"
#include "home/MainScreen.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/economy/ProfileLives.h"
#include "profile/social/ProfileTeams.h"
#include "tests/driver/Driver.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

namespace rummage {

class TeamsWorldTest : public testing::Test, public Tracked {
protected:
    /// Each number is a device of its own, whose player is at level 30 when it first starts. `prepare` runs before
    /// the first frame.
    Driver& Launch(int device, const std::function<void(Driver&)>& prepare = {})
    {
        m_game.reset();
        DriverOptions options;
        options.dataDir = m_world.path() / fmt::format("device{}", device);
        options.serverDatabase = m_world.path() / "server.db";
        options.serverValues["teamSimulation"] = "false";
        options.seed = uint64_t(device);
        options.config = m_config;
        options.now = m_now;
        options.dataOverlay = m_overlay;
        if (!std::filesystem::exists(options.dataDir))
            options.profile = PlayerAtLevel(30);
        m_game.emplace(std::move(options));
        if (prepare)
            prepare(*m_game);
        WaitUntilReady();
        return *m_game;
    }

    void Restart()
    {
        m_game->Restart();
        WaitUntilReady();
    }

    void WaitUntilReady()
    {
        m_game->WaitFor("the team service", [] {
            const TeamsManager* teams = TeamsManager::existing();
            return teams && teams->status() == TeamsStatus::ACTIVE && TeamsManager::userLightId() != 0;
        });
        // Past the least time between two reads of the player's own join requests.
        m_game->Wait(3);
    }

    static TeamsManager& Teams() { return TeamsManager::instance(); }

    /// The chat rows of that kind, as the teams tab shows them after a read.
    template <class Row>
    std::vector<Row*> ChatRows()
    {
        m_game->Home();
        m_game->Tap("TeamsButton");
        m_game->Wait(9);
        Object& tab = MainScreen::instance().GetPanel(MainScreen::PanelType::TEAMS)->object();
        return tab.Find("ChatPanel/ButtonsContainer")->GetAllInChildren<Row>();
    }
    static ProfileTeams& Saved() { return Profile::instance().teams(); }
    static size_t Vouchers() { return Profile::instance().lives().vouchers.size(); }

    /// Runs a request and waits for its answer, which it keeps by value.
    template <class... Values>
    std::tuple<std::decay_t<Values>...> Ask(
        const std::type_identity_t<std::function<void(Callback<Values...>)>>& request)
    {
        std::optional<std::tuple<std::decay_t<Values>...>> answer;
        request({*this, [&](Values... values) { answer.emplace(values...); }});
        m_game->WaitFor("the answer", [&] { return answer.has_value(); });
        return *answer;
    }

    int Create(const char* name, bool isPrivate)
    {
        return std::get<0>(Ask<int>([&](auto done) { Teams().CreateTeam(name, "We dig", 3, 0, isPrivate, done); }));
    }
    std::tuple<bool, int> Join(int team)
    {
        return Ask<bool, int>([&](auto done) { Teams().JoinTeam(done, team, TeamsManager::teamId() != 0); });
    }
    bool ReadOwnTeam()
    {
        return std::get<0>(Ask<bool, const ReadTeamResponse&>([&](auto done) { Teams().ReadTeam(done, 0, false); }));
    }
    std::vector<TeamChatReadEntryResponse> ReadChat(int64_t lastUpdatedGreater = 0)
    {
        Ask<bool, const std::vector<TeamChatReadEntryResponse>&, const std::vector<JoinTeamPendingsResponse>*>(
            [&](auto done) { Teams().TeamChatRead(done, 100, lastUpdatedGreater); });
        return Teams().cachedTeamChatData();
    }
    /// The first cached entry of that type, or none.
    static std::optional<TeamChatReadEntryResponse> Cached(std::string_view type)
    {
        for (const TeamChatReadEntryResponse& entry : Teams().cachedTeamChatData()) {
            if (entry.msg_type == type)
                return entry;
        }
        return std::nullopt;
    }

    /// The parameters of each analytics event of that name since the last call.
    std::vector<Json> Events(std::string_view name)
    {
        std::vector<Json> found;
        const Json events = m_game->TakeEvents();
        for (const Json& event : events.items()) {
            if (event["name"] == name)
                found.push_back(event["params"]);
        }
        return found;
    }

    std::optional<Driver> m_game;
    TempDir m_world;
    /// What every device's configuration changes.
    Json m_config = Json::Object({{"dailyBonus.enabled", false}});
    /// When a device starts, on its clock and the server's.
    DateTime m_now = DateTime(2026, 12, 15, 12, 0, 0);
    /// Laid over every device's built-in data; empty for none.
    std::filesystem::path m_overlay;
};

} // namespace rummage
