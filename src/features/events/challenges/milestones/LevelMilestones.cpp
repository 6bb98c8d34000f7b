/*
 * Decides whether the next level to play is a milestone and which reward it brings. The loop and
 * the specific levels come from a JSON file read in Init; progress comes from the profile at each
 * call. A caller asks IsGoingToShowPopup, then HandlePopup to mark the level, then
 * GetCurrentReward for the gift.
 */
#include "features/events/challenges/milestones/LevelMilestones.h"

#include "base/JSONUtils.h"
#include "base/Utils.h"
#include "engine/values/Checked.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"

#include <string>

namespace rummage {

LevelMilestonesProperties::LevelMilestonesProperties(const Json& file)
{
    const Json& loop = file["loopMilestones"];
    // A negative interval becomes 0, which means no loop and keeps the modulo in
    // IsLoopMilestoneLevel from dividing by zero.
    everyXLevels = std::max(0, loop["everyXLevels"].asInt());
    for (const Json& reward : loop["rewards"].items())
        loopRewards.emplace_back(reward);
    for (const Json& milestone : file["specificMilestones"].items()) {
        const Json& reward = milestone["reward"];
        // A coin gift is exactly what the file says, whatever the reward multiplier.
        const bool isCoins = Reward::ParseType(reward["type"].asString()) == Reward::Type::COIN;
        // If the file names a level twice, the later entry wins.
        specificMilestones.insert_or_assign(milestone["level"].asInt(),
            isCoins ? Reward(Reward::Type::COIN, reward["amount"].asInt()) : Reward(reward));
    }
}

void LevelMilestonesManager::Init()
{
    // The properties are replaced only once the file has been parsed whole. Until then the
    // defaults hold, an interval of 0 and an empty map, under which no level is a milestone.
    JSONUtils::TryLoad(LevelMilestonesProperties::PATH,
        [this] { m_properties = LevelMilestonesProperties(JSONUtils::LoadResource(LevelMilestonesProperties::PATH)); });
    m_initialized = true;
}

int LevelMilestonesManager::level()
{
    return ClampToInt(int64_t{Profile::instance().progress().savedLevel} + 1);
}

bool LevelMilestonesManager::IsLoopMilestoneLevel() const
{
    return m_properties.everyXLevels > 0 && level() % m_properties.everyXLevels == 0;
}

bool LevelMilestonesManager::IsSpecificMilestoneLevel() const
{
    return m_properties.specificMilestones.contains(level());
}

bool LevelMilestonesManager::IsGoingToShowPopup() const
{
    // A loop without rewards has nothing to give, and is no milestone.
    const bool isLoop = IsLoopMilestoneLevel() && !m_properties.loopRewards.empty();
    return level() != Profile::instance().progress().lastLevelMilestoneGifted && (isLoop || IsSpecificMilestoneLevel());
}

bool LevelMilestonesManager::HandlePopup()
{
    if (!IsGoingToShowPopup())
        return false;
    // Marked and saved before the event is raised, so a second call at this level returns false.
    Profile::instance().progress().lastLevelMilestoneGifted = level();
    Profile::Save();
    OnLevelMilestoneReached.Raise(level());
    return true;
}

std::optional<Reward> LevelMilestonesManager::GetCurrentReward() const
{
    // With an interval of 10 and a specific gift at 20, level 20 draws from the loop; if the loop
    // has no rewards, it falls through to the specific gift.
    if (IsLoopMilestoneLevel() && !m_properties.loopRewards.empty())
        return Utils::GetRandomElementByWeight(m_properties.loopRewards, &Reward::weight);
    const auto specific = m_properties.specificMilestones.find(level());
    if (specific == m_properties.specificMilestones.end())
        return std::nullopt;
    return specific->second;
}

bool LevelMilestonesManager::IsPatternMilestoneLevel(int level)
{
    const std::string digits = std::to_string(level);
    // For 447 the search finds the 7 and the answer is false; for 444 it finds nothing. Zero and
    // negative levels never match.
    return level > 0 && digits.find_first_not_of(digits.front()) == std::string::npos;
}

bool LevelMilestonesManager::IsSpecialMilestoneLevel(int level)
{
    const std::string digits = std::to_string(level);
    if (level <= 0)
        return false;
    // True when each digit differs from the one before by `step`. 321 fails for 1 and passes for
    // -1; 890 fails both, as 9 does not wrap to 0; a single digit skips the loop and passes.
    const auto steps = [&digits](int step) {
        for (size_t i = 1; i < digits.size(); ++i) {
            if (digits[i] - digits[i - 1] != step)
                return false;
        }
        return true;
    };
    return steps(1) || steps(-1);
}

} // namespace rummage
