// A board of missions in slots of fixed difficulties, drawn by weight from a pool that a details file gives and later
// files merge into. Each slot counts the acts of its mission's kind until it reaches its amount; the crossing awards
// the mission once, and every start, replacement and end is reported as "missions". A board names its profile entry,
// how a record tells its kind, the passes of its draw and what an award pays.
#pragma once

#include "analytics/AnalyticsManager.h"
#include "base/managers/ManagerBase.h"
#include "engine/core/Event.h"
#include "engine/values/Json.h"
#include "engine/values/Random.h"
#include "profile/Fields.h"
#include "profile/Profile.h"

#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rummage {

/// What every board shares across its instances.
class MissionBoards {
public:
    /// Raised at the end of the start-up of each board.
    static inline Event<> OnLoaded;
};

/// `Entry` is a MissionBoard of the profile.
template <class Entry>
class MissionBoardManager : public ManagerBase {
public:
    using Record = typename Entry::Missions::value_type;
    using Difficulty = decltype(Record::difficulty);
    static constexpr int SLOTS = static_cast<int>(std::tuple_size_v<typename Entry::Missions>);
    /// One pass of a draw: whether a pool record may be drawn, with the board as it stands.
    using DrawPass = std::function<bool(const Record&)>;

    /// The saved board.
    virtual Entry& board() const = 0;
    /// The kind that a record counts; empty for an empty slot.
    virtual const std::string& KindOf(const Record& mission) const = 0;

    const std::vector<Record>& pool() const { return m_pool; }
    /// Replaces the pool with the records of `data`'s arrays, each array's with its difficulty, in file order.
    void ReadPool(const Json& data, std::span<const std::pair<std::string_view, Difficulty>> pools)
    {
        m_pool.clear();
        for (const auto& [key, difficulty] : pools)
            ReadPoolRecords(data, key, difficulty, false);
    }
    /// Merges `data`'s arrays into the pool: a record equal to one in it replaces it in place, others are appended.
    void MergePool(const Json& data, std::span<const std::pair<std::string_view, Difficulty>> pools)
    {
        for (const auto& [key, difficulty] : pools)
            ReadPoolRecords(data, key, difficulty, true);
    }

    bool isEmpty(int slot) const { return KindOf(board().activeMissions[slot]).empty(); }
    const Record& mission(int slot) const { return board().activeMissions[slot]; }
    int progress(int slot) const { return board().currentAmountProgress[slot]; }
    bool DidFinishedMission(int slot) const
    {
        return slot >= 0 && slot < SLOTS && !isEmpty(slot) && progress(slot) >= mission(slot).amount;
    }
    bool DidAllMissionsFinished() const
    {
        for (int slot = 0; slot < SLOTS; ++slot) {
            if (!isEmpty(slot) && !DidFinishedMission(slot))
                return false;
        }
        return true;
    }
    int MissionsFinishedCount() const
    {
        int finished = 0;
        for (int slot = 0; slot < SLOTS; ++slot)
            finished += DidFinishedMission(slot);
        return finished;
    }
    int GetTotalKeysForCurrentMissions() const
    {
        int keys = 0;
        for (int slot = 0; slot < SLOTS; ++slot)
            keys += isEmpty(slot) ? 0 : mission(slot).keysReward;
        return keys;
    }

    /// Puts `mission` into a slot with no progress, keeps a copy among the previous missions, and saves.
    void StartNewMission(int slot, Record mission)
    {
        Entry& saved = board();
        saved.previousMissions.push_back(mission);
        saved.activeMissions[slot] = std::move(mission);
        saved.currentAmountProgress[slot] = saved.lastAmountProgress[slot] = 0;
        Profile::Save();
    }
    /// Draws a mission of the slot's difficulty in its place, and reports it as "replace".
    void RerollMission(int slot)
    {
        const Difficulty difficulty = board().activeMissions[slot].difficulty;
        EmptySlot(slot);
        Profile::Save();
        StartNewMission(slot, GetNewMission(difficulty));
        ReportActionEvent("replace", mission(slot));
    }
    /// Empties every slot, each keeping its difficulty.
    void ResetAllMissions(bool isNeedSaveProfile)
    {
        for (int slot = 0; slot < SLOTS; ++slot)
            EmptySlot(slot);
        if (isNeedSaveProfile)
            Profile::Save();
    }
    /// The progress last shown becomes the progress now.
    void SyncAllMissionsProgress()
    {
        for (int slot = 0; slot < SLOTS; ++slot) {
            if (!isEmpty(slot))
                board().lastAmountProgress[slot] = progress(slot);
        }
        Profile::Save();
    }

    /// A copy of a pool record of `difficulty` from the first pass that admits any, drawn by weight; an empty mission
    /// when none does.
    Record GetNewMission(Difficulty difficulty) const
    {
        for (const DrawPass& pass : DrawPasses()) {
            std::vector<const Record*> candidates;
            for (const Record& record : m_pool) {
                if (record.difficulty == difficulty && pass(record))
                    candidates.push_back(&record);
            }
            if (!candidates.empty())
                return *Pick(candidates);
        }
        LogNoMission(difficulty);
        return Record{.difficulty = difficulty};
    }

    /// Counts each step into the unfinished slots of its kind, awards what the step carried across its amount, and
    /// saves once when anything changed. A kind whose missions name a condition counts only those that `admits`.
    void Count(const std::vector<std::pair<std::string_view, int>>& steps,
        const std::function<bool(const Record&)>& admits = {})
    {
        bool changed = false;
        for (const auto& [kind, step] : steps) {
            std::array<int, SLOTS> before = board().currentAmountProgress;
            for (int slot = 0; slot < SLOTS; ++slot) {
                if (!isEmpty(slot) && KindOf(mission(slot)) == kind && progress(slot) < mission(slot).amount
                    && step != 0 && (!admits || admits(mission(slot)))) {
                    board().currentAmountProgress[slot] += step;
                    changed = true;
                }
            }
            for (int slot = 0; slot < SLOTS; ++slot)
                TryAwardTokensOnMissionComplete(slot, before[slot]);
        }
        if (changed)
            Profile::Save();
    }
    /// Sets the unfinished slots of a kind back to 0, saving when any changed.
    void ResetUnfinished(std::string_view kind)
    {
        bool changed = false;
        for (int slot = 0; slot < SLOTS; ++slot) {
            if (!isEmpty(slot) && KindOf(mission(slot)) == kind && progress(slot) > 0
                && progress(slot) < mission(slot).amount) {
                board().currentAmountProgress[slot] = 0;
                changed = true;
            }
        }
        if (changed)
            Profile::Save();
    }
    /// Awards a slot whose progress has crossed its amount since `previousProgress`.
    void TryAwardTokensOnMissionComplete(int slot, int previousProgress)
    {
        if (isEmpty(slot) || previousProgress >= mission(slot).amount || progress(slot) < mission(slot).amount)
            return;
        OnMissionFinished(slot, previousProgress);
    }

    /// "missions" with `action` ("start", "replace", "ended") and the board's own parameters.
    void ReportActionEvent(std::string_view action, const Record& record) const
    {
        Json parameters = Json::Object({{"missionID", MissionText(record)}, {"missionAction", std::string(action)},
            {"missionTier", static_cast<int>(record.difficulty) + 1}, {"missionValues", record.keysReward},
            {"missionCounter", MissionsFinishedCount()}});
        AddReportParameters(parameters);
        AnalyticsManager::ReportEvent("missions", std::move(parameters));
    }

protected:
    /// The passes of a draw, in order.
    virtual std::vector<DrawPass> DrawPasses() const = 0;
    /// The mission's text form, as reports name it.
    virtual std::string MissionText(const Record& mission) const = 0;
    virtual void AddReportParameters(Json& parameters) const = 0;
    /// Pays a mission that has just been finished. Only the crossing calls it, so it runs once a mission.
    virtual void OnMissionFinished(int slot, int previousProgress) = 0;
    virtual void LogNoMission(Difficulty difficulty) const = 0;
    /// Whether a kind is known: a pool record of another is dropped.
    virtual bool IsKnownKind(const std::string& kind) const = 0;
    /// Empties a slot's record, keeping its difficulty.
    virtual void ClearRecord(Record& mission) const { mission = Record{.difficulty = mission.difficulty}; }

    void EmptySlot(int slot)
    {
        ClearRecord(board().activeMissions[slot]);
        board().currentAmountProgress[slot] = board().lastAmountProgress[slot] = 0;
    }

private:
    void ReadPoolRecords(const Json& data, std::string_view key, Difficulty difficulty, bool merge)
    {
        if (!data.Has(key))
            return;
        for (const Json& element : Fields::Elements(data[key])) {
            Record record{};
            Fields::Read(element, record);
            if (!IsKnownKind(KindOf(record)))
                continue;
            record.difficulty = difficulty;
            const auto same = std::ranges::find(m_pool, record);
            if (merge && same != m_pool.end())
                *same = std::move(record);
            else
                m_pool.push_back(std::move(record));
        }
    }

    /// By weight among the candidates that have one, else uniformly.
    static const Record* Pick(const std::vector<const Record*>& candidates)
    {
        float total = 0;
        std::vector<const Record*> weighted;
        for (const Record* record : candidates) {
            if (record->weight > 0) {
                weighted.push_back(record);
                total += record->weight;
            }
        }
        if (weighted.empty())
            return candidates[Random::shared().Next(static_cast<int>(candidates.size()))];
        const float roll = Random::shared().Range(0.f, total);
        float sum = 0;
        for (const Record* record : weighted) {
            sum += record->weight;
            if (sum >= roll)
                return record;
        }
        return weighted.front();
    }

    std::vector<Record> m_pool;
};

} // namespace rummage
