// The catalogue of achievements, the counters that the game moves toward them, and the badges that the player earns.
// Nothing is completed or reported while "achievements.enabled" is off; the counters count all the same.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/values/Json.h"
#include "features/services/achievements/Achievement.h"

#include <initializer_list>
#include <vector>

namespace rummage {

class AchievementsManager : public ManagerBase, public Singleton<AchievementsManager> {
public:
    void Init() override;

    static bool isEnabled();

    /// Every tier of every kind, in the catalogue's order.
    const std::vector<Achievement>& achievements() const { return m_achievements; }
    /// Those completed since the badges were last shown, oldest first.
    const std::vector<Achievement>& recentlyCompleted() const { return m_recentlyCompleted; }
    void ClearRecentlyCompletedAchievements() { m_recentlyCompleted.clear(); }

    /// How many tiers of that kind are completed.
    static int GetAchievementCompletedLevelByType(Achievement::Type type);
    /// The ids completed, kind by kind in the catalogue's order, each kind in the order completed.
    std::vector<std::string> GetAllCompleted() const;
    /// The player's badges as the game server keeps them: {counter key: tiers completed}.
    Json SerializeBadges() const;

    /// Reports the progress of those kinds, all when none is given, and completes what they have reached.
    void RefreshAchievements(std::initializer_list<Achievement::Type> types = {});
    /// Adds to a counter, saves, and refreshes its kind.
    void Count(Achievement::Type type, int amount = 1);

private:
    void Update() override;
    void LoadCatalogue();
    /// Days played in a row, on the server's clock: one more a day later, and back to 0 after two.
    void CountConnection();
    void SubscribeToPlay();

    std::vector<Achievement> m_achievements;
    std::vector<Achievement::Type> m_types;
    std::vector<Achievement> m_recentlyCompleted;
};

} // namespace rummage
