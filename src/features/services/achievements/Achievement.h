// One tier of an achievement: a target for one of the player's counters, and the badge that reaching it earns.
#pragma once

#include <string>
#include <string_view>

namespace rummage {

struct AchievementTypeEntry;

struct Achievement {
    /// What is counted. Each kind but NONE has a counter of the same name in the profile's achievements.
    enum class Type { NONE, LEVELS, STARS, FREEZE_TIME, FAN, UNDO, MAGNET, PART_OF_A_TEAM, SEND_HEARTS, CONNECT };

    /// The counter's key, such as "freezeTime"; empty for NONE.
    static std::string_view KeyOf(Type type);
    /// NONE for a key that names no counter.
    static Type TypeOf(std::string_view key);
    /// The profile's counter of that kind; null for NONE.
    static AchievementTypeEntry* CounterOf(Type type);

    /// Percent of `target` that `count` makes, rounded up: 0 to 99 until the target is reached, then 100.
    static int ProgressOf(int count, int target);

    std::string id;
    Type type = Type::NONE;
    /// What the counter must reach; at least 1.
    int target = 1;
    /// Its place among those of its kind, from 1.
    int tier = 1;
    /// Its picture.
    std::string badge;
    /// The progress that the platform last heard in this run; -1 before the first report.
    int lastReportedProgress = -1;

    bool isCompleted() const;
    bool isReached() const;

    /// Updates the platform with the progress, if it has grown, and completes it once the target is reached.
    /// True when this call completed it.
    bool RefreshValue();
};

} // namespace rummage
