/*
 * Moves the player's counters as the game is played and checks the catalogue's tiers against them.
 * Events from levels, boosters and teams go through Count, while the daily connection is checked
 * in Update. Both change the profile, save it and call RefreshAchievements, which gathers newly
 * completed tiers in m_recentlyCompleted until they are cleared. The remaining methods sum up the
 * completed tiers by type.
 */
#include "features/services/achievements/AchievementsManager.h"

#include "base/Clock.h"
#include "base/JSONUtils.h"
#include "config/Config.h"
#include "engine/core/Log.h"
#include "engine/values/Checked.h"
#include "features/teams/TeamsManager.h"
#include "level/Level.h"
#include "level/boosters/FreezeTime.h"
#include "level/boosters/Magnet.h"
#include "level/boosters/Shuffle.h"
#include "level/boosters/Undo.h"
#include "level/stats/LevelStats.h"
#include "platform/PlatformAchievements.h"
#include "profile/Profile.h"
#include "profile/social/ProfileAchievements.h"

#include <algorithm>

namespace rummage {

void AchievementsManager::Init()
{
    // The catalogue comes first, because every refresh that an event or the sign-in sets off runs
    // over it.
    LoadCatalogue();
    SubscribeToPlay();
    PlatformAchievements& platform = PlatformAchievements::current();
    if (isEnabled() && platform.localUser() && !platform.isSignedIn()) {
        platform.Authenticate([this](bool success, const std::string&) {
            // Progress made while signed out was not reported, so all types are refreshed once the
            // sign-in succeeds.
            if (success)
                RefreshAchievements();
        });
    }
    m_initialized = true;
}

bool AchievementsManager::isEnabled()
{
    return Config::instance().GetValue("achievements.enabled", false);
}

void AchievementsManager::LoadCatalogue()
{
    const Json catalogue = JSONUtils::LoadResource("JSON/Achievements.json");
    for (const Json& kind : catalogue["achievements"].items()) {
        const Achievement::Type type = Achievement::TypeOf(kind["type"].asString());
        // Skipping unknown kinds guarantees that each type in m_types has a counter, which
        // GetAllCompleted relies on when it uses the pointer unchecked.
        if (type == Achievement::Type::NONE) {
            Log::Error("[AchievementsManager] No counter is called {}", kind["type"].asString());
            continue;
        }
        // A kind listed twice must still appear once here, or GetAllCompleted would return its IDs
        // twice.
        if (std::ranges::find(m_types, type) == m_types.end())
            m_types.push_back(type);
        // Tiers are numbered by their order in the catalogue, so moving an entry changes its tier.
        int tier = 0;
        for (const Json& entry : kind["tiers"].items()) {
            m_achievements.push_back({.id = entry["id"].asString(),
                .type = type,
                .target = std::max(entry["target"].asInt(1), 1),
                .tier = ++tier,
                .badge = entry["badge"].asString()});
        }
    }
}

void AchievementsManager::SubscribeToPlay()
{
    using Type = Achievement::Type;
    // A victory with 3 stars adds 1 to the levels and 3 to the stars; with none, Count ignores the
    // second call.
    Level::OnVictory.Subscribe(this, [this](Level& level) {
        Count(Type::LEVELS);
        Count(Type::STARS, level.stats().starsAwarded);
    });
    FreezeTime::OnUsed.Subscribe(this, [this] { Count(Type::FREEZE_TIME); });
    Shuffle::OnUsed.Subscribe(this, [this] { Count(Type::FAN); });
    Undo::OnUsed.Subscribe(this, [this] { Count(Type::UNDO); });
    Magnet::OnUsed.Subscribe(this, [this] { Count(Type::MAGNET); });
    TeamsManager::OnJoined.Subscribe(this, [this] {
        // Being in a team is had once, however many teams the player joins.
        if (Achievement::CounterOf(Type::PART_OF_A_TEAM)->count < 1)
            Count(Type::PART_OF_A_TEAM);
    });
    TeamsManager::OnHelpSent.Subscribe(this, [this] { Count(Type::SEND_HEARTS); });
}

void AchievementsManager::Update()
{
    if (Clock::isReady())
        CountConnection();
}

void AchievementsManager::CountConnection()
{
    ProfileAchievements& achievements = Profile::instance().achievements();
    const DateTime now = Clock::utcNow();
    // Measured in elapsed time, not calendar days. After an increase on Monday at 10:00, Tuesday
    // at 9:00 does nothing, Tuesday at 12:00 adds one, and Wednesday at 10:00 or later, with
    // nothing in between, resets the count. A stored time in the future gives a negative number
    // and also does nothing.
    const double days = (now - achievements.lastConnectIncrease).totalDays();
    if (days < 1)
        return;
    if (days < 2)
        CountOne(achievements.connect.count);
    else
        achievements.connect.count = 0;
    // Moved after a reset too, or the next frames would reset the count again and no new run could
    // begin.
    achievements.lastConnectIncrease = now;
    Profile::Save();
    RefreshAchievements({Achievement::Type::CONNECT});
}

void AchievementsManager::Count(Achievement::Type type, int amount)
{
    AchievementTypeEntry* counter = Achievement::CounterOf(type);
    if (!counter || amount <= 0)
        return;
    // Added in 64 bits and capped, so a full counter stays at its maximum instead of wrapping to a
    // negative number.
    counter->count = static_cast<int>(std::min<int64_t>(int64_t{counter->count} + amount, INT32_MAX));
    Profile::Save();
    RefreshAchievements({type});
}

void AchievementsManager::RefreshAchievements(std::initializer_list<Achievement::Type> types)
{
    // Counting goes on while the feature is off, as Count does not ask. Tiers reached meanwhile
    // are completed by the first refresh of their type after it is turned on.
    if (!isEnabled())
        return;
    for (Achievement& achievement : m_achievements) {
        // An empty list, as after the sign-in, stands for all types.
        const bool isAsked = types.size() == 0 || std::ranges::find(types, achievement.type) != types.end();
        // The type is tested first because RefreshValue reports and saves. A single count can
        // complete several tiers: going from 9 to 12 stars passes targets of 10 and 12, and both
        // are added in catalogue order.
        if (isAsked && achievement.RefreshValue())
            m_recentlyCompleted.push_back(achievement);
    }
}

int AchievementsManager::GetAchievementCompletedLevelByType(Achievement::Type type)
{
    const AchievementTypeEntry* counter = Achievement::CounterOf(type);
    return counter ? static_cast<int>(counter->completedIDs.size()) : 0;
}

std::vector<std::string> AchievementsManager::GetAllCompleted() const
{
    std::vector<std::string> completed;
    // The IDs come grouped by type in catalogue order, and within a type in the order they were
    // completed.
    for (const Achievement::Type type : m_types) {
        const auto& ids = Achievement::CounterOf(type)->completedIDs;
        completed.insert(completed.end(), ids.begin(), ids.end());
    }
    return completed;
}

Json AchievementsManager::SerializeBadges() const
{
    Json badges = Json::Object();
    // Types without a completed tier are included as 0, so two tiers of levels and none of stars
    // give "levels": 2 and "stars": 0.
    for (const Achievement::Type type : m_types)
        badges.Set(Achievement::KeyOf(type), GetAchievementCompletedLevelByType(type));
    return badges;
}

} // namespace rummage
