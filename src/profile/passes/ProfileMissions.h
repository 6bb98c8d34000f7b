// The two mission boards: the team chest's three slots and the season pass's six.
#pragma once

#include "profile/ProfileEntry.h"

#include <array>
#include <string>
#include <vector>

namespace rummage {

enum class MissionDifficulty { NORMAL, HARD, VERY_HARD };
enum class SeasonPassMissionDifficulty { EASY, MEDIUM, HARD };

/// A mission of the team chest.
struct Mission {
    std::string type; ///< Empty in a slot that waits for a mission.
    int amount = 0;
    int conditionAmount = 0;
    int keysReward = 0;
    MissionDifficulty difficulty{};
    float weight = 0; ///< Its chance in a draw.

    void List(Fields& fields);
    /// The same task; the reward and the weight aside.
    bool operator==(const Mission& other) const
    {
        return type == other.type && amount == other.amount && conditionAmount == other.conditionAmount
            && difficulty == other.difficulty;
    }
};

/// A mission of the season pass. `name` is its kind, `type` the category that caps a draw.
struct SeasonPassMission {
    std::string name; ///< Empty in a slot that waits for a mission.
    std::string type;
    std::string iconName; ///< Under "SeasonPass/"; empty for the usual icon.
    int amount = 0;
    int conditionAmount = 0;
    int keysReward = 0;
    SeasonPassMissionDifficulty difficulty{};
    float weight = 0; ///< Its chance in a draw.

    void List(Fields& fields);
    /// The same task; the reward, the weight and the icon aside.
    bool operator==(const SeasonPassMission& other) const
    {
        return name == other.name && type == other.type && amount == other.amount
            && conditionAmount == other.conditionAmount && difficulty == other.difficulty;
    }
};

template <class MissionRecord, size_t SLOTS>
class MissionBoard : public ProfileEntry {
public:
    using Missions = std::array<MissionRecord, SLOTS>;

    std::array<int, SLOTS> lastAmountProgress{}; ///< As last shown.
    std::array<int, SLOTS> currentAmountProgress{};
    Missions activeMissions;
    std::vector<MissionRecord> previousMissions; ///< A copy of each mission started.
    int totalKeysFromMissions = 0;

protected:
    void ListBoard(Fields& fields, const Missions& emptySlots);
};

class ProfileMissions final : public MissionBoard<Mission, 3> {
    void List(Fields& fields) override;
};

class ProfileSeasonPassMissions final : public MissionBoard<SeasonPassMission, 6> {
    void List(Fields& fields) override;
};

} // namespace rummage
