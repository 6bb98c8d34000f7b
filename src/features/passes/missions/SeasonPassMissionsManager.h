// The season missions: six at a time, two of each difficulty, while a season of the season pass runs. They are drawn
// when the season starts and again every 24 hours, counted back from the season's end; a finished mission pays its
// tokens to the pass in the save that finishes it, and leaves one notice for the main screen.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "engine/values/DateTime.h"
#include "features/missions/MissionBoardManager.h"
#include "features/missions/MissionCounting.h"
#include "profile/passes/ProfileMissions.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rummage {

class SeasonPassMissionsManager final : public MissionBoardManager<ProfileSeasonPassMissions>,
                                        public Singleton<SeasonPassMissionsManager> {
public:
    using EMissionDifficulty = SeasonPassMissionDifficulty;
    using SeasonPassMission = rummage::SeasonPassMission;

    static constexpr std::string_view DETAILS_PATH = "JSON/SeasonPass/SeasonPassMissionsDetails.json";
    static constexpr int MISSIONS_PER_DIFFICULTY = 2;
    static constexpr int MAX_STREAK_MISSIONS = 1;
    static constexpr int MAX_LEVELS_MISSIONS = 2;
    static constexpr int MAX_BOOSTERS_MISSIONS = 2;
    static constexpr int MAX_GENERAL_MISSIONS = 1;
    static constexpr int MAX_ITEMS_COLLECTION_MISSIONS = 2;

    /// A finished mission, for the main screen's card: its own copy, which a redraw leaves alone.
    struct MissionProgressNotificationData {
        SeasonPassMission mission;
        int previousAmount = 0;
        int currentAmount = 0;
    };

    /// The missions were drawn anew; true when the cards should pop.
    static inline Event<bool> OnMissionsRefreshRequested;

    SeasonPassMissionsManager();
    ~SeasonPassMissionsManager() override;

    void Init() override;
    ProfileSeasonPassMissions& board() const override;
    const std::string& KindOf(const SeasonPassMission& mission) const override { return mission.name; }

    /// Until the next draw; zero without the clock.
    TimeSpan TimeRemaining() const;
    /// Draws all six anew once the next draw's instant has passed while a season runs.
    void RefreshMissionsByTimeIfNeeded();
    /// Sets the next draw's instant, empties the slots and draws six missions.
    void ResetAndStartAllMissions();
    /// Whether the kind's rule lets the mission be drawn now.
    bool IsMissionAvailable(const SeasonPassMission& mission) const;
    /// Whether one more mission of the category `type` stays under its cap, with `counts` the active ones.
    static bool CanAddMissionType(const std::map<std::string, int>& counts, const std::string& type);

    /// The notice of the first mission finished since the last call, if any; it is cleared.
    std::optional<MissionProgressNotificationData> TryConsumeCompletedMissionProgressNotification();
    /// A picture under "SeasonPass/", the usual one for an empty name.
    static std::string GetMissionIconPath(std::string_view iconName);
    /// "{name}, {type}, {amount}, {conditionAmount}, {difficulty}, {keysReward}, {weight}".
    static std::string ToString(const SeasonPassMission& mission);

protected:
    std::vector<DrawPass> DrawPasses() const override;
    std::string MissionText(const SeasonPassMission& mission) const override { return ToString(mission); }
    void AddReportParameters(Json& parameters) const override;
    void OnMissionFinished(int slot, int previousProgress) override;
    void LogNoMission(EMissionDifficulty difficulty) const override;
    bool IsKnownKind(const std::string& kind) const override;

private:
    void CalcNextResetTimeForMissions();
    void CountWhileActive(const MissionCounting::Steps& steps);
    void BreakStreak();

    std::unique_ptr<MissionCounting> m_counting;
    std::optional<MissionProgressNotificationData> m_pendingCompletedMissionProgressNotification;
};

} // namespace rummage
