// What the team chest's scenarios share: a world of mates on one server whose chest runs from level 20, with the
// missions' pools laid over the built-in ones and the sales that would take home's turns switched off.
#pragma once

#include "features/teamchest/MissionsManager.h"
#include "features/teamchest/TeamChestManager.h"
#include "tests/scenarios/teams/TeamsWorldTest.h"

#include <fstream>

namespace rummage {

class TeamChestScenario : public TeamsWorldTest {
protected:
    /// One mission a difficulty, so that one won level with its key finishes all three: 5, 10 and 20 keys.
    static constexpr const char* MISSIONS = R"({
        "normal": [{"type": "collect_x_keys", "amount": 1, "keysReward": 5, "weight": 1.0}],
        "hard": [{"type": "win_x_levels", "amount": 1, "keysReward": 10, "weight": 1.0}],
        "veryHard": [{"type": "earn_x_stars", "amount": 1, "keysReward": 20, "weight": 1.0}]
    })";

    void SetUp() override
    {
        for (const auto& [key, value] : {std::pair{"teamChest.enabled", Json(true)}, {"teamChest.minimumLevel", 20},
                 {"teamChest.keysCountWeight1", 1}, {"starTournament.enabled", false}, {"winStreak.enabled", false},
                 {"removeAdsSale.enabled", false}, {"customEndlessSale.enabled", false}, {"pickOneSale.enabled", false},
                 {"endlessSale.enabled", false}, {"superBooster.enabled", false}, {"tutorials.inGameEnabled", false},
                 {"teams.teamRecommendationEnabled", false}})
            m_config.Set(key, value);
        m_overlay = m_world.path() / "overlay";
        std::filesystem::create_directories(m_overlay / "features/teamchest/JSON");
        SetMissions(MISSIONS);
    }

    Driver& game() { return *m_game; }
    static TeamChestManager& Chest() { return TeamChestManager::instance(); }
    static MissionsManager& Missions() { return MissionsManager::instance(); }
    /// The keys in the team's chest, as the server last told; -1 before it has.
    static int TeamKeys()
    {
        const auto& chest = Chest().currentChestStatusWithoutMembers();
        return chest ? chest->chest_collected : -1;
    }
    static int KeysFromMissions() { return Profile::instance().missions().totalKeysFromMissions; }

    /// The pools that the devices started from now on draw from.
    void SetMissions(const char* missions)
    {
        std::ofstream(m_overlay / "features/teamchest/JSON/TeamChestMissions.json") << missions;
    }

    /// Waits for the chest to have read its status from the server.
    void UntilChestKnown()
    {
        game().WaitFor("the chest's status", [] { return TeamChestManager::instance().IsTeamChestActive(); });
    }

    /// A player who founded `team` a run ago, with the day's missions drawn from the pools of `missions`.
    void FoundWithMissions(const char* team, const char* missions)
    {
        SetMissions(missions);
        Launch(1);
        ASSERT_EQ(Create(team, false), 200);
        Restart();
        UntilChestKnown();
        game().WaitFor("the day's missions", [] { return !MissionsManager::instance().isEmpty(0); });
    }
};

} // namespace rummage
