// The bat rush: the pinata party's streak of won standard levels, from 0 to 4, which multiplies the bats that a won
// level gives. Giving a level up drops it to 0; so does a run that ends while a level is played, since the saved
// streak is zeroed as each level starts and restored only by its victory.
#pragma once

#include "engine/core/PerRun.h"

namespace rummage {

class Level;
class Owner;

class BatRushManager {
public:
    static constexpr int MAX_LEVELS_WIN_STREAK = 4;

    static BatRushManager& instance() { return *s_instance; }

    /// Takes the streak from the profile. The caller forwards the level's victory, after counting its bats.
    void Init(const Owner& owner);
    /// The bats of a won level at streak `level`: 1, 2, 3, 5 or 8; -1 stands for the current streak.
    int GetCurrentMultiplierX(int level = -1) const;
    int currentLevel() const { return m_currentLevel; }

    void OnLevelStarted(const Level& level);
    void OnLevelVictory(const Level& level);
    /// A level, a challenge level too, was lost or given up. The saved streak stays: a standard level zeroed it as it
    /// started, and after a challenge level the next standard level's start or win decides it.
    void OnLevelLost();
    /// The pinata party's event was cleared; the saved copy went with it.
    void ResetStreak() { m_currentLevel = 0; }

private:
    static bool CountsStreak();

    static inline PerRun<BatRushManager> s_instance;
    int m_currentLevel = 0;
};

} // namespace rummage
