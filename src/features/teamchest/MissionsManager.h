// The team chest's missions: three at a time, one of each difficulty, drawn while the chest runs and again at each
// daily reset, which counts back from the chest's end. A finished mission sends its keys to the team's chest at once;
// once all three of the day are done the team's chat hears of it, and each mate may claim a key from the note.
#pragma once

#include "engine/core/Singleton.h"
#include "features/missions/MissionBoardManager.h"
#include "features/missions/MissionCounting.h"
#include "features/teamchest/TeamChestMissionKinds.h"
#include "profile/passes/ProfileMissions.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace rummage {

class MissionsManager final : public MissionBoardManager<ProfileMissions>, public Singleton<MissionsManager> {
public:
    using EMissionDifficulty = MissionDifficulty;
    using Mission = rummage::Mission;

    static constexpr std::string_view DETAILS_PATH = "JSON/TeamChestMissions.json";
    /// The remote parameter that names a details file to merge.
    static constexpr std::string_view REMOTE_PARAMETER = "missionsDetails";

    MissionsManager();
    ~MissionsManager() override;

    void Init() override;
    ProfileMissions& board() const override;
    const std::string& KindOf(const Mission& mission) const override { return mission.type; }

    /// By kind: what each is.
    const std::map<std::string, const MissionsDetailsBase*, std::less<>>& missionTypesToDetails() const
    {
        return m_missionTypesToDetails;
    }
    /// Merges the missions of a built-in details file; a file that cannot be read changes nothing.
    void LoadRemote(std::string_view resource);

    /// Keys won: from a level they count for the key missions; from a mission they add to this week's total.
    void OnKeysCollected(int keys, bool fromLevel);
    /// Empties the three slots and draws one mission of each difficulty.
    void ResetAndStartAllMissions();
    /// Forgets this week's missions and keys, for a new week.
    void ClearWeek();
    /// A slot's mission has been finished since the screen last showed it.
    bool HasUnshownFinishedMission() const;
    /// The title of a slot's mission; empty for an empty slot.
    std::string TitleOf(int slot) const;
    /// "{type}, {amount}, {conditionAmount}, {difficulty}, {keysReward}, {weight}".
    static std::string ToString(const Mission& mission);

protected:
    std::vector<DrawPass> DrawPasses() const override;
    std::string MissionText(const Mission& mission) const override { return ToString(mission); }
    void AddReportParameters(Json& parameters) const override;
    void OnMissionFinished(int slot, int previousProgress) override;
    void LogNoMission(EMissionDifficulty difficulty) const override;
    bool IsKnownKind(const std::string& kind) const override { return m_missionTypesToDetails.contains(kind); }

private:
    /// Counts only while the chest runs.
    void CountWhileActive(const MissionCounting::Steps& steps, const std::function<bool(const Mission&)>& admits = {});
    bool IsMissionAvailable(const Mission& mission) const;

    std::map<std::string, const MissionsDetailsBase*, std::less<>> m_missionTypesToDetails;
    std::unique_ptr<MissionCounting> m_counting;
};

} // namespace rummage
