/*
 * Links a tier to the player's counter in the profile and decides when it is completed. One table
 * ties each type to its key and its profile field, and the lookups by type or key all go through
 * it. RefreshValue does the main work: it reports progress to the platform, then records a newly
 * reached tier in the profile.
 */
#include "features/services/achievements/Achievement.h"

#include "analytics/AnalyticsManager.h"
#include "platform/PlatformAchievements.h"
#include "profile/Profile.h"
#include "profile/social/ProfileAchievements.h"

#include <algorithm>
#include <array>

namespace rummage {
namespace {

using Type = Achievement::Type;

struct Counter {
    Type type;
    std::string_view key;
    AchievementTypeEntry ProfileAchievements::*entry;
};

// A new type needs a row here. Without one it behaves like NONE: an empty key, no counter, and
// tiers that never complete.
constexpr std::array COUNTERS{
    Counter{Type::LEVELS, "levels", &ProfileAchievements::levels},
    Counter{Type::STARS, "stars", &ProfileAchievements::stars},
    Counter{Type::FREEZE_TIME, "freezeTime", &ProfileAchievements::freezeTime},
    Counter{Type::FAN, "fan", &ProfileAchievements::fan},
    Counter{Type::UNDO, "undo", &ProfileAchievements::undo},
    Counter{Type::MAGNET, "magnet", &ProfileAchievements::magnet},
    Counter{Type::PART_OF_A_TEAM, "partOfATeam", &ProfileAchievements::partOfATeam},
    Counter{Type::SEND_HEARTS, "sendHearts", &ProfileAchievements::sendHearts},
    Counter{Type::CONNECT, "connect", &ProfileAchievements::connect},
};

const Counter* Find(Type type)
{
    const auto counter = std::ranges::find(COUNTERS, type, &Counter::type);
    return counter == COUNTERS.end() ? nullptr : &*counter;
}

} // namespace

std::string_view Achievement::KeyOf(Type type)
{
    const Counter* counter = Find(type);
    return counter ? counter->key : std::string_view();
}

Achievement::Type Achievement::TypeOf(std::string_view key)
{
    const auto counter = std::ranges::find(COUNTERS, key, &Counter::key);
    return counter == COUNTERS.end() ? Type::NONE : counter->type;
}

AchievementTypeEntry* Achievement::CounterOf(Type type)
{
    const Counter* counter = Find(type);
    // This points into the profile itself, so writing through it changes the player's data.
    return counter ? &(Profile::instance().achievements().*(counter->entry)) : nullptr;
}

int Achievement::ProgressOf(int count, int target)
{
    // A target of 0 or less is reached by any count, where dividing by it would not give a number.
    if (count >= target)
        return 100;
    // Adding target - 1 rounds up, so 1 of 300 gives 399 / 300 = 1 percent and not 0. Near the
    // end, 299 of 300 gives 30199 / 300 = 100, which the clamp holds at 99 because the target is
    // not reached. The 64-bit product keeps counts above some 21 million from overflowing.
    const int64_t percent = (int64_t{std::max(count, 0)} * 100 + target - 1) / target;
    return static_cast<int>(std::clamp<int64_t>(percent, 0, 99));
}

bool Achievement::isCompleted() const
{
    // Completion is what the profile has recorded, so it outlasts a counter that falls back, as
    // the one for CONNECT can. isReached looks at the present count alone.
    const AchievementTypeEntry* counter = CounterOf(type);
    return counter && std::ranges::find(counter->completedIDs, id) != counter->completedIDs.end();
}

bool Achievement::isReached() const
{
    const AchievementTypeEntry* counter = CounterOf(type);
    return counter && counter->count >= target;
}

bool Achievement::RefreshValue()
{
    AchievementTypeEntry* counter = CounterOf(type);
    if (!counter)
        return false;
    PlatformAchievements& platform = PlatformAchievements::current();
    const bool isSignedIn = platform.isSignedIn();
    // The starting value of -1 lets even 0 percent be sent once. While signed out
    // lastReportedProgress stays as it was, so the first refresh after signing in catches up. A
    // drop, say from 60 to 0, is not sent.
    if (const int progress = ProgressOf(counter->count, target); isSignedIn && progress > lastReportedProgress) {
        platform.ReportProgress(id, progress);
        lastReportedProgress = progress;
    }
    if (isCompleted() || !isReached())
        return false;

    // Counted from the tiers already recorded, so it has to come before the push_back: with two
    // IDs stored, this one is reported as 3.
    const int tier = static_cast<int>(counter->completedIDs.size()) + 1;
    AnalyticsManager::ReportEvent("achievements",
        Json::Object({{"achievementId", id}, {"achievementType", KeyOf(type)}, {"socialConnected", isSignedIn},
            {"achievementTier", tier}}));
    // Once stored, the ID makes isCompleted true, which keeps later refreshes from completing the
    // tier again.
    counter->completedIDs.push_back(id);
    Profile::Save();
    return true;
}

} // namespace rummage
