// The counters that achievements are measured against.
#pragma once

#include "engine/values/DateTime.h"
#include "profile/ProfileEntry.h"

#include <string>
#include <vector>

namespace rummage {

struct AchievementTypeEntry {
    int count = 0;
    std::vector<std::string> completedIDs;

    void List(Fields& fields);
};

class ProfileAchievements final : public ProfileEntry {
public:
    AchievementTypeEntry stars{};
    AchievementTypeEntry levels{};
    AchievementTypeEntry freezeTime{};
    AchievementTypeEntry fan{};
    AchievementTypeEntry undo{};
    AchievementTypeEntry magnet{};
    AchievementTypeEntry partOfATeam{};
    AchievementTypeEntry sendHearts{};
    AchievementTypeEntry connect{}; ///< Days played in a row.
    DateTime lastConnectIncrease;   ///< Server universal time.

private:
    void List(Fields& fields) override;
};

} // namespace rummage
