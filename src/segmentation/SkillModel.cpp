/*
 * Measures the player's skill in two phases and stores it as a segment in the profile.
 * TrackAttempt is the way in: it adds the time of won early levels, from which phase 1 picks a
 * plain group, and records the items per second of each attempt in a list by level and a list by
 * attempt. When a determination is due, phase 2 turns the list of the configured mode into a ratio
 * and moves the dynamic group a limited way toward the one that ratio earns. Both lists must keep
 * the newest record in front.
 */
#include "segmentation/SkillModel.h"

#include "analytics/AnalyticsManager.h"
#include "analytics/SegmentTexts.h"
#include "config/Config.h"
#include "engine/values/Checked.h"
#include "engine/values/Random.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/purchases/ProfilePurchases.h"
#include "segmentation/SegmentationManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace rummage {
namespace {

// The numbers of SkillSegment build on this: 1 to 6 are the plain groups, 7 to 12 the dynamic
// ones. The casts to SkillSegment below depend on it.
constexpr int GROUP_COUNT = 6;
constexpr int MAX_COMPLEXITY = 9;
constexpr int LEVELS_MODE = 0;
constexpr int ATTEMPTS_MODE = 1;

ProfileSegmentation& Saved()
{
    return Profile::instance().segmentation();
}

int Phase1(std::string_view key)
{
    return Config::instance().GetValue<int>(fmt::format("segmentation.skill.phase1.{}", key));
}

template <class T = int>
T Phase2(std::string_view key)
{
    return Config::instance().GetValue<T>(fmt::format("segmentation.skill.phase2.{}", key));
}

float DurationThreshold(int group)
{
    return static_cast<float>(Phase1(fmt::format("durationThresholdGroup{}", group)));
}

/// 1 to 6 for plain and dynamic groups alike, 0 for UNKNOWN.
int GroupLevel(SkillSegment segment)
{
    const int value = static_cast<int>(segment);
    return value > GROUP_COUNT ? value - GROUP_COUNT : value;
}

template <class Condition>
int HighestGroupWhere(Condition isReached)
{
    // Tries the groups from 6 down and stops at the first that holds. Group 1 is not tested: it
    // remains when no higher group is reached.
    int group = GROUP_COUNT;
    while (group > 1 && !isReached(group))
        --group;
    return group;
}

bool IsMultiple(int64_t value, int64_t period)
{
    // A period of 0 would divide by zero, so only a value of 0 counts then. With period 3, 6 is a
    // multiple and 7 is not.
    return period == 0 ? value == 0 : value % period == 0;
}

template <class Record>
void KeepNewest(std::vector<Record>& records, int count)
{
    // Cuts from the end, where the oldest records are. A negative count is taken as 0, since
    // resize would read it as a huge size.
    if (std::ssize(records) > count)
        records.resize(std::max(count, 0));
}

/// How many levels lie between this one and the first determination; negative before it.
int64_t LevelsSinceStart(int levelIndex)
{
    // The index counts from 0, the configured level from 1: index 19 with a start at 20 gives 0.
    // Widening first keeps the sum from overflowing.
    return int64_t(levelIndex) + 1 - Phase2("startDetermineOnLevel");
}

/// Whether the list that the configured mode reads has reached its full length.
bool HasFullRecords()
{
    switch (Phase2("trackLevelsOrAttempts")) {
    case LEVELS_MODE: return std::ssize(Saved().skillPhase2LevelsData) >= Phase2("trackLastXLevels");
    case ATTEMPTS_MODE: return std::ssize(Saved().skillPhase2AttemptsData) >= Phase2("trackLastXAttempts");
    default: return false;
    }
}

bool IsPhase2Due(int levelIndex, bool won)
{
    const int64_t levels = LevelsSinceStart(levelIndex);
    if (!Phase2<bool>("enabled") || levels < 0)
        return false;
    // The start level is due after each attempt, won or lost, and does not wait for full records.
    if (levels == 0)
        return true;
    if (!Phase2<bool>("determineLoopActive") || !HasFullRecords())
        return false;
    // By levels, only a win counts: with a start at 20 and a period of 3, winning level 23 or 26
    // is due.
    if (Phase2("trackLevelsOrAttempts") == LEVELS_MODE)
        return won && IsMultiple(levels, Phase2("determineEveryXLevels"));
    // The count goes on rising after the list is full. With 10 attempts kept and a period of 5,
    // the 10th, 15th and 20th attempts are due.
    const int64_t attempts = int64_t(Saved().skillPhase2AttemptsCount) - Phase2("trackLastXAttempts");
    return IsMultiple(attempts, Phase2("determineEveryXAttempts"));
}

void TrackPhase1(const LevelAttempt& victory)
{
    const int number = victory.levelIndex + 1;
    const int last = Phase1("trackingMaximumLevel");
    if (number < Phase1("trackingMinimumLevel") || number > last)
        return;
    // Only victories get here, so the time of lost attempts is left out.
    Saved().initialLevelsDuration += victory.duration;
    if (number == last)
        SkillModel::DetermineSkillSegmentPhase1();
}

void TrackPhase2LevelData(int levelIndex, float rate)
{
    auto& levels = Saved().skillPhase2LevelsData;
    // Only the front record is compared, so coming back to a level after another one starts a
    // second record for it. Rates are summed here and divided by the attempts in PerAttempt.
    if (levels.empty() || levels.front().level != levelIndex)
        levels.insert(levels.begin(), {.level = levelIndex});
    CountOne(levels.front().attempts);
    levels.front().itemsPerSecond += rate;
    KeepNewest(levels, Phase2("trackLastXLevels"));
}

void TrackPhase2AttemptData(int levelIndex, float rate)
{
    auto& attempts = Saved().skillPhase2AttemptsData;
    attempts.insert(attempts.begin(), {levelIndex, rate});
    KeepNewest(attempts, Phase2("trackLastXAttempts"));
    CountOne(Saved().skillPhase2AttemptsCount);
}

float RatioByLevels()
{
    const int attemptsPerLevel = SkillModel::skillPhase2AvgAttemptsByLevels();
    // Without records the average is 0 and must not become a divisor. At a mean rate of 1.2, 2
    // attempts a level and both weights 0.5, the ratio is 0.5 * 0.6 + 0.5 * 1.2 = 0.9.
    if (attemptsPerLevel == 0)
        return 0;
    const float meanRate = SkillModel::skillPhase2AvgItemsPerSecondByLevels();
    return Phase2<float>("fullModelWeight") * (meanRate / static_cast<float>(attemptsPerLevel))
        + Phase2<float>("simplifiedModelWeight") * meanRate;
}

float RatioByAttempts()
{
    const float attemptsPerLevel = SkillModel::skillPhase2AvgAttemptsByAttemps();
    // Ten attempts over four levels are 2.5 a level; a mean rate of 1 then gives 0.4. The model
    // weights play no part here.
    return attemptsPerLevel == 0 ? 0 : SkillModel::skillPhase2AvgItemsPerSecondByAttempts() / attemptsPerLevel;
}

struct Totals {
    int64_t attempts = 0;
    float itemsPerSecond = 0;
};

Totals Sum(const std::vector<Phase2LevelData>& levels)
{
    Totals totals;
    for (const Phase2LevelData& level : levels) {
        totals.attempts += level.attempts;
        totals.itemsPerSecond += level.itemsPerSecond;
    }
    return totals;
}

float PerAttempt(const Totals& totals)
{
    // The mean of the attempts' rates, not items over total time: rates of 1 and 2 give 1.5
    // however long each attempt took.
    return totals.attempts == 0 ? 0 : totals.itemsPerSecond / static_cast<float>(totals.attempts);
}

/// As far toward `target` as one determination may go.
int StepToward(int current, int target)
{
    // A negative limit would swap the bounds of the clamp below, which std::clamp does not allow.
    // From group 2 toward 5 with a limit of 1, the result is 3.
    const int limit = std::clamp(Phase2(target < current ? "maxSkillStepDown" : "maxSkillStepUp"), 0, GROUP_COUNT);
    return current + std::clamp(target - current, -limit, limit);
}

bool CanLockAfterPurchase()
{
    return Saved().skillSegment != SkillSegment::UNKNOWN && Phase2<bool>("canLockSkillAfterPurchase")
        && !Profile::instance().previousPurchases().purchases.empty();
}

void ForceUnlockSetSkillSegment()
{
    constexpr int LONG_AGO = 9999999;
    // The large counts make shouldSetSkillSegmentLockAfterPurchaseMechnism allow promotions again.
    // The SetSkillSegment call that follows saves them.
    Saved().lastGameplayDateSinceLastPurchase = {};
    Saved().playedUniqueDaysCountSinceLastPurchase = LONG_AGO;
    Saved().totalLevelsAmountSinceLastPurchase = LONG_AGO;
}

void ReportDynamicSkill(int step, SkillSegment segment)
{
    const char* action = step == 0 ? "stay" : step > 0 ? "promotion" : "demotion";
    // The reports that read "isSkillChange" expect it to be true when nothing changed.
    AnalyticsManager::ReportEvent("dynamicSkill",
        Json::Object({{"dynamicSkillAction", action}, {"isSkillChange", segment == Saved().skillSegment},
            {"newSkill", SegmentText(segment)}}));
}

} // namespace

SkillModifiers SkillModel::GetSkillModifiers(int complexity)
{
    const int group = GetSkillPhase2Level(Saved().skillSegment);
    if (group == 0 || !Phase2<bool>("enabled"))
        return {};
    // Only complexities 0 to 9 are looked up, so 12 uses the values of 9.
    complexity = std::clamp(complexity, 0, MAX_COMPLEXITY);
    return {
        .boardMultiplier
        = Phase2<float>(fmt::format("group{}Modifiers.complexity{}.boardMultiplier", group, complexity)),
        .timeMultiplier = Phase2<float>(fmt::format("group{}Modifiers.timeMultiplier", group)),
        .assist = Phase2<float>(fmt::format("group{}Modifiers.complexity{}.assist", group, complexity)),
    };
}

int SkillModel::GetSkillPhase2Level(SkillSegment segment)
{
    // Plain groups give 0 here, though GroupLevel gives them 1 to 6.
    return segment >= SkillSegment::GROUP_1_A && segment <= SkillSegment::GROUP_6_A ? GroupLevel(segment) : 0;
}

float SkillModel::GetSkillPhase2CurrentRatio()
{
    return Phase2("trackLevelsOrAttempts") == LEVELS_MODE ? RatioByLevels() : RatioByAttempts();
}

std::vector<Phase2LevelData> SkillModel::attemptsDataConvertedToLevelsData()
{
    std::vector<Phase2LevelData> levels;
    for (const Phase2AttemptData& attempt : Saved().skillPhase2AttemptsData) {
        // Searches all levels so far, not only the last, so attempts at levels 7, 6 and 7 become
        // two records: 7 with two attempts and 6 with one.
        auto level = std::ranges::find(levels, attempt.level, &Phase2LevelData::level);
        if (level == levels.end())
            level = levels.insert(levels.end(), {.level = attempt.level});
        CountOne(level->attempts);
        level->itemsPerSecond += attempt.itemsPerSecond;
    }
    return levels;
}

int SkillModel::skillPhase2AvgAttemptsByLevels()
{
    const auto& levels = Saved().skillPhase2LevelsData;
    // Whole division drops the fraction: 7 attempts over 3 records are 2.
    return levels.empty() ? 0 : static_cast<int>(Sum(levels).attempts / std::ssize(levels));
}

float SkillModel::skillPhase2AvgItemsPerSecondByLevels()
{
    return PerAttempt(Sum(Saved().skillPhase2LevelsData));
}

float SkillModel::skillPhase2AvgAttemptsByAttemps()
{
    const std::vector<Phase2LevelData> levels = attemptsDataConvertedToLevelsData();
    return levels.empty()
        ? 0
        : static_cast<float>(Saved().skillPhase2AttemptsData.size()) / static_cast<float>(levels.size());
}

float SkillModel::skillPhase2AvgItemsPerSecondByAttempts()
{
    return PerAttempt(Sum(attemptsDataConvertedToLevelsData()));
}

void SkillModel::GenerateRandomSkillPhase2Data()
{
    constexpr float MIN_RATE = 0.1f;
    constexpr float MAX_RATE = 2.5f;
    constexpr int MAX_ATTEMPTS = 4;
    constexpr float SAME_LEVEL_CHANCE = 0.3f;
    Random& random = Random::shared();
    ProfileSegmentation& saved = Saved();
    saved.skillPhase2LevelsData.clear();
    saved.skillPhase2AttemptsData.clear();
    const int newest = Profile::instance().progress().savedLevel - 1;
    for (int i = 0; i < Phase2("trackLastXLevels") && newest - i >= 0; ++i)
        saved.skillPhase2LevelsData.push_back(
            {newest - i, random.Range(1, MAX_ATTEMPTS + 1), random.Range(MIN_RATE, MAX_RATE)});
    for (int level = newest; std::ssize(saved.skillPhase2AttemptsData) < Phase2("trackLastXAttempts") && level >= 0;) {
        saved.skillPhase2AttemptsData.push_back({level, random.Range(MIN_RATE, MAX_RATE)});
        if (random.Value() >= SAME_LEVEL_CHANCE)
            --level;
    }
    // Has to match the new list, as IsPhase2Due works out the next determination from it.
    saved.skillPhase2AttemptsCount = static_cast<int>(saved.skillPhase2AttemptsData.size());
    Profile::Save();
}

bool SkillModel::CanReportSkillPhase2OnLevelEnd(int levelIndex)
{
    const int64_t levels = LevelsSinceStart(levelIndex);
    return Phase2<bool>("enabled") && (levels == 0 || (levels > 0 && HasFullRecords()));
}

bool SkillModel::shouldSetSkillSegmentLockAfterPurchaseMechnism()
{
    // The limit itself is not enough: a limit of 3 days takes a 4th. The longer lock wants both
    // conditions met, the other one either.
    const bool days = Saved().playedUniqueDaysCountSinceLastPurchase > Phase2("lockSkillAfterPurchaseDaysCondition");
    const bool levels = Saved().totalLevelsAmountSinceLastPurchase > Phase2("lockSkillAfterPurchaseLevelsCondition");
    return Phase2<bool>("lockSkillAfterPurchaseLongerTime") ? days && levels : days || levels;
}

void SkillModel::SetSkillSegment(SkillSegment segment, bool overrideMetrics)
{
    const bool changed = std::exchange(Saved().skillSegment, segment) != segment;
    // Less play time means a higher group. With a threshold of 300 for group 4, the time becomes
    // 299; group 1 gets just over the threshold of group 2, so that phase 1 would not lift it.
    if (const int group = GroupLevel(segment); overrideMetrics && group > 0)
        Saved().initialLevelsDuration = group == 1 ? DurationThreshold(2) + 1 : DurationThreshold(group) - 1;
    Profile::Save();
    if (changed)
        SegmentationManager::OnSkillSegmentChanged.Raise(segment);
}

void SkillModel::DetermineSkillSegmentPhase1()
{
    if (Saved().overrideSkillSegment)
        return;
    // With thresholds of 500, 400 and 300 for groups 2, 3 and 4 and lower ones after that, a time
    // of 350 gives group 3.
    const int group
        = HighestGroupWhere([](int group) { return Saved().initialLevelsDuration < DurationThreshold(group); });
    SetSkillSegment(static_cast<SkillSegment>(group), false);
}

void SkillModel::DetermineSkillSegmentPhase2()
{
    if (Saved().overrideSkillSegment)
        return;
    const float ratio = GetSkillPhase2CurrentRatio();
    const int earned = HighestGroupWhere(
        [ratio](int group) { return ratio >= Phase2<float>(fmt::format("ratioThresholdGroup{}", group)); });
    const int current = GroupLevel(Saved().skillSegment);
    const int next = StepToward(current, earned);
    // A player without a group starts at 0 and stays there when the step limit is 0, hence the
    // minimum of 1. Group 4 becomes 6 + 4 = 10.
    const auto segment = static_cast<SkillSegment>(GROUP_COUNT + std::clamp(next, 1, GROUP_COUNT));
    // Has to come before SetSkillSegment, because the report compares with the stored segment.
    ReportDynamicSkill(next - current, segment);

    if (CanLockAfterPurchase()) {
        // After a purchase, a promotion waits until enough has been played. A demotion goes
        // through and lifts the lock. Without a step the code goes on too, which turns a plain
        // group into its dynamic one.
        if (next > current && !shouldSetSkillSegmentLockAfterPurchaseMechnism())
            return;
        if (next < current)
            ForceUnlockSetSkillSegment();
    }
    SetSkillSegment(segment, false);
}

void SkillModel::TrackAttempt(const LevelAttempt& attempt, bool won)
{
    if (won)
        TrackPhase1(attempt);
    // An attempt without running time gets a rate of 0 instead of a division by zero.
    const float rate = attempt.duration > 0 ? static_cast<float>(attempt.itemsCollected) / attempt.duration : 0;
    TrackPhase2LevelData(attempt.levelIndex, rate);
    TrackPhase2AttemptData(attempt.levelIndex, rate);
    // The attempt is recorded before IsPhase2Due, which counts it. Saving here covers the cases in
    // which no segment is set afterwards.
    Profile::Save();
    if (IsPhase2Due(attempt.levelIndex, won))
        DetermineSkillSegmentPhase2();
}

} // namespace rummage
