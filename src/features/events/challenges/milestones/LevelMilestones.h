// The gifts for reaching a level: one every few levels, drawn from the loop's rewards, and one at each chosen level.
// The level is the one that the player will play next, counted from 1.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "profile/records/Reward.h"

#include <map>
#include <optional>
#include <vector>

namespace rummage {

class Json;

/// JSON/LevelMilestones.json.
struct LevelMilestonesProperties {
    static constexpr std::string_view PATH = "JSON/LevelMilestones.json";

    /// 0 for no loop.
    int everyXLevels = 0;
    std::vector<Reward> loopRewards;
    /// By level number.
    std::map<int, Reward> specificMilestones;

    LevelMilestonesProperties() = default;
    explicit LevelMilestonesProperties(const Json& file);
};

class LevelMilestonesManager : public ManagerBase, public Singleton<LevelMilestonesManager> {
public:
    /// With the level number, as its gift is given.
    static inline Event<int> OnLevelMilestoneReached;

    void Init() override;

    /// The level number that milestones are counted by: the next one to play.
    static int level();
    bool IsLoopMilestoneLevel() const;
    bool IsSpecificMilestoneLevel() const;
    /// A milestone with a reward that has not been given at this level yet.
    bool IsGoingToShowPopup() const;
    /// Marks the level as given and saves; true when its gift is due.
    bool HandlePopup();
    /// A level that is both takes the loop's. Each call draws anew.
    std::optional<Reward> GetCurrentReward() const;
    /// All its digits are one: 7, 55, 444.
    static bool IsPatternMilestoneLevel(int level);
    /// Its digits rise or fall by one, left to right: 123, 321; one digit counts.
    static bool IsSpecialMilestoneLevel(int level);

    const LevelMilestonesProperties& properties() const { return m_properties; }

private:
    LevelMilestonesProperties m_properties;
};

} // namespace rummage
