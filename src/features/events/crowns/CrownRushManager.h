// Crown rush: each win in a row adds a crown, and a loss takes them all. The crowns that a level starts with decide
// which prizes drop onto its board (CrownRush) and what its win scores in the win-streak tournament.
#pragma once

#include "backend/FeatureManagerBase.h"
#include "engine/core/Event.h"

#include <optional>

namespace rummage {

class Level;

struct CrownRushPrizeConfig {
    int lightningBoltAmount = 0;
    int clockAmount = 0;
};

/// Not timed: it has no window and no status, only the switch and the unlock level of its configuration.
class CrownRushManager : public FeatureManagerBase, public Singleton<CrownRushManager> {
public:
    static constexpr int MAX_LEVELS_NORMAL = 3;
    static constexpr int MAX_LEVELS_WIN_STREAK = 4;

    /// After every counted victory, at the cap too, with the crown level.
    static inline Event<int> OnCrownLevelUp;

    CrownRushManager() : FeatureManagerBase("crownRush", "unlockLevel") { }

    void Init() override;

    /// "crownRush.enabled".
    bool isOn() const { return isEnabled(); }
    /// On, and the player has reached "crownRush.unlockLevel".
    bool isActive() const { return isUnlocked(); }
    /// Whether levels move the crown level: it is active and has been introduced.
    bool CanCollect() const;
    int maxNumOfLevels() const;

    /// 0 is no crown.
    int currentLevel() const { return m_currentLevel; }
    /// The crown has changed for the better since the home screen last celebrated it.
    bool isLevelUp() const { return m_isLevelUp; }
    void setIsLevelUp(bool isLevelUp) { m_isLevelUp = isLevelUp; }

    /// For a crown level from 1 up.
    CrownRushPrizeConfig GetPrize(int crownLevel) const;
    std::optional<CrownRushPrizeConfig> GetCurrentPrize() const;

    /// Whether the introduction is due.
    bool IsGoingToShowPopup() const;
    /// Gives the introduction if it is due, which is the first crown and no window.
    bool HandlePopup();

    /// Takes the fourth crown away once the tournament has ended.
    void RefreshCrownLevel();
    void OnLevelLost();
    void CheatSetLevel(int level);

private:
    void OnProfileRestored(bool /*success*/) override { LoadLevel(); }
    void OnLevelStarted(Level& level);
    void OnVictory(Level& level);
    bool Counts(const Level& level) const;
    void LoadLevel();
    void SaveLevel(int level);

    int m_currentLevel = 0;
    bool m_isLevelUp = false;
};

} // namespace rummage
