/*
 * Turns configuration values and the player's progress into a choice of level file and into
 * factors for item counts, assist and play time. Nothing is cached: a call reads Config and
 * Profile afresh, so an answer can change between two calls when either does. The gated factors
 * first compare the level number, attempts or days with configured limits, and give a neutral
 * value when these do not hold. A minimum that is not configured reads as 0 and so restricts
 * nothing.
 */
#include "level/DifficultyModel.h"

#include "base/Utils.h"
#include "config/Config.h"
#include "level/data/LevelManager.h"
#include "profile/Profile.h"
#include "profile/economy/ProfilePacks.h"

#include <algorithm>
#include <fmt/core.h>

namespace rummage::DifficultyModel {
namespace {

constexpr float SMALLEST_SUPER_EASE_FACTOR = 0.4f;
constexpr int ITEM_PACK_TIERS = 4;
constexpr int HIGHEST_COMPLEXITY = 9;
constexpr float DURATION_STEP = 5;

const ProfileProgress& progress()
{
    return Profile::instance().progress();
}

int Number(std::string_view key)
{
    return Config::instance().GetValue(key, 0);
}

float Factor(std::string_view key)
{
    return Config::instance().GetValue(key, 1.f);
}

/// As the configuration counts it, from 1.
int64_t levelNumber()
{
    // A saved level of 9 is level 10 here. The sum is made in 64 bits, so the highest saved level
    // cannot overflow.
    return progress().savedLevel + int64_t{1};
}

bool isEasedByDays()
{
    // All three minimums must be met at once; many attempts made within one day are not enough
    // where more days are asked for.
    return levelNumber() >= Number("game.easeByDaysMinimumLevel")
        && progress().playedUniqueDaysAttemptsCount >= Number("game.easeByDaysMinimumDays")
        && progress().attempts >= Number("game.easeByDaysMinimumAttempts");
}

} // namespace

LevelDifficulty ChooseVariant(int levelFileIndex)
{
    if (!Config::instance().GetValue("game.easeEnabled", false))
        return LevelDifficulty::NORMAL;
    const auto normal = LevelManager::instance().GetProperties(levelFileIndex, LevelDifficulty::NORMAL);
    const bool isOffset = levelNumber() >= Number("game.easeThresholdMinimumLevel");
    const int64_t offset = isOffset ? Number("game.easeThresholdOffset") : 0;
    // With an ease of 3 and an offset of 2, the easy file comes at 3 attempts below the threshold
    // level and at 5 from it on. A level without normal properties stays NORMAL.
    return normal && progress().attempts >= normal->ease + offset ? LevelDifficulty::EASY : LevelDifficulty::NORMAL;
}

int SuperEaseThreshold(int ofLevel)
{
    const Config& config = Config::instance();
    return config.GetValue("game.superEasePerLevel", true) ? ofLevel : config.GetValue("game.superEaseThreshold", 99);
}

float boardItemsMultiplier()
{
    return Factor("game.boardItemsMultiplier") * Factor("game.boardItemsMultiplierBraze");
}

float superEaseFactor(int threshold)
{
    const auto beyond = static_cast<float>(int64_t{progress().attempts} - threshold);
    if (levelNumber() < Number("game.superEaseMinimumLevel") || beyond <= 0)
        return 1;
    // A multiplier of 0.9 gives 0.729 at three attempts beyond the threshold; 0.5 gives 0.25 at
    // two, which is raised to 0.4. The upper bound keeps a multiplier above 1 from adding items.
    return std::clamp(std::pow(Factor("game.superEaseMultiplier"), beyond), SMALLEST_SUPER_EASE_FACTOR, 1.f);
}

float loopItemCountMultiplier(int ease)
{
    if (levelNumber() < Number("game.loopItemCountMultiplier.minimumLevel"))
        return 1;
    return Factor(fmt::format("game.loopItemCountMultiplier.ease{}", ease));
}

float LoopItemCountMultiplierComplexity(int complexity)
{
    // Both limits are inclusive. A maximum that is not configured reads as 0, which every level
    // exceeds, so the factor stays 1.
    if (levelNumber() < Number("game.LoopItemCountMultiplierComplexity.minimumLevel")
        || levelNumber() > Number("game.LoopItemCountMultiplierComplexity.maximumLevel"))
        return 1;
    return Factor(fmt::format("game.LoopItemCountMultiplierComplexity.complexity{}", complexity));
}

float easeByDaysMultiplierFactor()
{
    return isEasedByDays() ? Factor("game.easeByDaysMultiplier") : 1;
}

float easeByDaysAssistFactor()
{
    return isEasedByDays() ? Config::instance().GetValue("game.easeByDaysAssistMultiplier", 0.f) : 0;
}

float itemPacksCountMultiplier(int complexity)
{
    const LevelManager& levels = LevelManager::instance();
    if (levels.forceEmbedded || !levels.IsItemPacksLevel(progress().savedLevel))
        return 1;

    const int64_t delta = int64_t{progress().savedLevel} - Profile::instance().packs().level;
    float factor = 1;
    for (int tier = 1, best = 0; tier <= ITEM_PACK_TIERS; ++tier) {
        const int threshold = Number(fmt::format("game.itemPacksCountMultiplier.tier{}.minLevelsDelta", tier));
        // The highest threshold reached wins, whatever the order of the tiers. With thresholds 10,
        // 30, 20 and 0 and a delta of 25, tier 1 is taken, then replaced by tier 3; a threshold of
        // 0 is skipped.
        if (threshold > best && delta >= threshold) {
            best = threshold;
            factor = Factor(fmt::format("game.itemPacksCountMultiplier.tier{}.multiplier.complexity{}", tier,
                std::clamp(complexity, 0, HIGHEST_COMPLEXITY)));
        }
    }
    return factor;
}

float Duration(float seconds, int itemCount)
{
    const Config& config = Config::instance();
    const float factor = config.GetValue("game.levelTimeMultiplier", 0.f) * Factor("game.levelTimeMultiplier2")
        * Factor("game.levelTimeMultiplier2Braze");
    const float duration = Utils::RoundToNearest(seconds * factor, DURATION_STEP);
    if (!config.GetValue("game.levelTimeCapEnabled", false))
        return duration;
    // The cap works as a lower bound: 2 seconds per item and 90 items give at least 180 seconds,
    // even if the rounded duration is 150. It is applied after the rounding, so the result need
    // not be a multiple of the step.
    return std::max(duration, config.GetValue("game.levelTimeCapValue", 0.f) * itemCount);
}

} // namespace rummage::DifficultyModel
