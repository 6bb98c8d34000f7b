// What the game does that missions count: it hears the level, the collector, the boosters and the special items, and
// tells its owner the kind and the step of each act. One attempt's play time is counted once, however many times the
// attempt ends (a defeat, a revive, then a victory or a quit).
#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace rummage {

class Level;

class MissionCounting {
public:
    /// The acts of one event, in the order in which they are counted: a kind and its step.
    using Steps = std::vector<std::pair<std::string_view, int>>;
    /// Adds each step to the missions of its kind.
    using Count = std::function<void(const Steps& steps)>;

    /// Counts for `owner`, until it is destroyed. `breakStreak` runs when a level is lost for good or abandoned.
    MissionCounting(const Owner& owner, Count count, std::function<void()> breakStreak);

    /// Whole minutes in `seconds` of play: one for anything between five seconds and a minute.
    static int PlayMinutes(float seconds);

private:
    void OnStarted(Level& level);
    void OnVictory(Level& level);
    void OnEnded(Level& level);
    void OnQuit(Level& level);
    void CountPlayTime(const Level& level);

    Count m_count;
    std::function<void()> m_breakStreak;
    /// Of the attempt now running.
    int m_minutesCounted = 0;
};

} // namespace rummage
