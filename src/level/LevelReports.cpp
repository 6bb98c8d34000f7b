// The analytics events of a Level, and their parameters.
#include "level/Level.h"

#include "analytics/AnalyticsManager.h"
#include "analytics/loggers/CommonParameters.h"
#include "backend/FeatureManagerBase.h"
#include "base/Clock.h"
#include "base/Utils.h"
#include "base/managers/InitializationManager.h"
#include "config/Config.h"
#include "engine/values/Checked.h"
#include "level/DifficultyModel.h"
#include "level/LevelHooks.h"
#include "level/board/Board.h"
#include "level/collector/Collector.h"
#include "level/packs/PacksManager.h"
#include "platform/analytics/EngineServices.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/purchases/ProfilePurchases.h"
#include "segmentation/SegmentationManager.h"

#include <algorithm>

namespace rummage {
namespace {

// Merges the answers of the feature managers into one object, in the order they are listed. Before
// any managers exist the object stays empty, and the report can still be sent.
Json AskFeatures(const std::function<Json(const FeatureManagerBase&)>& ask)
{
    Json parameters = Json::Object();
    if (const auto* managers = InitializationManager::existing()) {
        for (const FeatureManagerBase* feature : managers->GetManagersOfType<FeatureManagerBase>())
            parameters.SetAll(ask(*feature));
    }
    return parameters;
}

Json PackParameters()
{
    const PacksManager& manager = PacksManager::instance();
    const PackProperties* claimed = manager.GetLastClaimedPack();
    const auto packs = manager.packs();
    // Compares addresses, so claimed has to point into the manager's own packs. With no claimed
    // pack the search ends at packs.end() and the tier is 0; the third pack gives 3.
    const auto place = std::ranges::find(packs, claimed);
    return Json::Object({
        {"itemPackName", claimed ? claimed->id : ""},
        {"itemPackTier", place == packs.end() ? 0 : place - packs.begin() + 1},
        {"isItemPackLevel", manager.GetPackForCurrentLevel() != nullptr},
    });
}

// Packs the counts into one string parameter, which keeps the event from growing by a key for each
// booster.
Json BoosterFailures(const LevelStats& stats)
{
    const Json failures = Json::Object(
        {{"magnet", stats.magnetFailCount}, {"undo", stats.undoFailCount}, {"shuffle", stats.shuffleFailCount},
            {"freezeTime", stats.freezeTimeFailCount}, {"lightning", stats.lightningFailCount}});
    const bool any = std::ranges::any_of(failures.members(), [](const auto& count) { return count.value.asInt() > 0; });
    // Without a single failure the result is an empty Json, and the event has no boosterFailures
    // key.
    return any ? Json::Object({{"boosterFailures", failures.Dump()}}) : Json();
}

/// A new player may never come back, so the reports of the first two levels are not left in the queue.
void ReportPromptly(const std::string& name, const Json& parameters)
{
    // The event must be queued before the flush, or it would itself be left waiting.
    AnalyticsManager::ReportEvent(name, parameters);
    if (Profile::instance().progress().savedLevel <= 1)
        EngineServices::current().Flush();
}

} // namespace

// Describes the level at the moment of the call. SpendPreGameBoost reports before it activates, so
// the figures do not yet show the boost's effect; UseBooster reports after the booster has run.
void Level::ReportPowerUp(const char* name) const
{
    AnalyticsManager::ReportEvent("powerUpUsed",
        Json::Object({
            {"powerUpName", name},
            {"levelTimeLeft", TruncateToInt(m_timeRemaining)},
            {"levelBoardSize", m_stats->boardSize},
            {"levelBoardSizeFactor", m_stats->boardSizeFactor},
            {"levelGoalSize", m_goals.total()},
            {"levelGoalsLeft", m_goals.remaining()},
            {"levelCollectorItems", m_collector->count()},
        }));
}

// Shared by the start and end reports, so that both describe the attempt with the same keys.
// BeginAttempt must have filled the statistics before.
Json Level::GetSetupParameters() const
{
    const Config& config = Config::instance();
    const Profile& profile = Profile::instance();
    // levelTime is the duration after the multipliers, while levelOriginalTime is the one from the
    // level file. Both lose their fraction: 179.9 is sent as 179.
    Json parameters = Json::Object({
        {"levelGoalSize", m_goals.total()},
        {"levelBoardSize", m_stats->boardSize},
        {"levelBoardSizeBase", m_stats->boardSizeBase},
        {"levelBoardSizeFactor", m_stats->boardSizeFactor},
        {"levelAssist", m_stats->assist},
        {"superEaseAttempt", m_superEase},
        {"superEaseMultiplier", superEaseFactor()},
        {"easeByDaysValue", DifficultyModel::easeByDaysMultiplierFactor()},
        {"easeByDaysAssistValue", DifficultyModel::easeByDaysAssistFactor()},
        {"isLockedSkill", !SegmentationManager::shouldSetSkillSegmentLockAfterPurchaseMechnism()},
        {"lockedLevels", profile.segmentation().totalLevelsAmountSinceLastPurchase},
        {"levelTime", TruncateToInt(m_duration)},
        {"levelOriginalTime", TruncateToInt(m_stats->originalDuration)},
        {"levelEaseFactor", m_ease},
        {"levelActualComplexity", m_complexity},
        {"totalBoardItemsMultiplier", m_totalItemsCountMultiplier},
        {"boardItemsMultiplier", m_configItemsCountMultiplier},
        {"isConnected", Clock::isReady()},
        {"toggle", EnumName(profile.player().itemVersionOverrideVal())},
        {"customDeviceType", Utils::GetDeviceTypeAsString()},
        {"dynamicSkillAttemptsMultiplier", config.GetValue("segmentation.skill.phase2.fullModelWeight", 0.f)},
        {"dynamicSkillItemPerSecMultiplier", config.GetValue("segmentation.skill.phase2.simplifiedModelWeight", 0.f)},
        {"isLoop", IsCurrentLevelInLoop()},
    });
    // Challenge levels carry neither the bundle nor the item pack parameters.
    if (isChallengeLevel())
        return parameters;
    parameters.Set("levelBundle", m_levelRemoteBundle).Set("levelBundleURL", m_levelSet);
    return parameters.SetAll(PackParameters());
}

// Extends the setup parameters with what happened during the attempt. Nothing in the level changes
// here, so counters that a victory raises afterwards are sent with their earlier values.
Json Level::GetLevelAnalytics() const
{
    const LevelStats& stats = *m_stats;
    const ProfileSegmentation& segments = Profile::instance().segmentation();
    Json parameters = GetSetupParameters();
    // The frame rate is an average over the attempt: 5400 frames in 90 seconds give 60. The keys
    // with a fixed 0 are sent whatever happened in play.
    parameters.SetAll(Json::Object({
        {"levelAverageFps", RoundToInt(Divide(static_cast<float>(stats.totalFrames), stats.totalDuration))},
        {"levelItemsCollected", stats.levelItemsCollected},
        {"levelGoalsCollected", stats.goalItemsCollected},
        {"levelJunkCollected", stats.junkItemsCollected},
        {"levelCoinsCollected", stats.coinsCollected},
        {"levelTotalCoins", 0},
        {"levelKeysCollected", 0},
        {"levelTotalKeys", 0},
        {"levelTimeUps", stats.timeUpRevives},
        {"levelCollectorFull", stats.collectorFullRevives},
        {"levelTimeLeft", TruncateToInt(m_timeRemaining)},
    }));
    parameters.SetAll(stats.BoostersUsed());
    parameters.SetAll(Json::Object({
        {"levelTotalTime", TruncateToInt(stats.totalDuration)},
        {"levelTimeAtLastGoal", TruncateToInt(stats.finalGoalTime)},
        {"levelTotalSeasonalItems", 0},
        {"levelSeasonalItemsCollected", 0},
        {"levelSeasonalItemsCollectedBase", 0},
        {"levelDoubleSeasonalItems", false},
        {"levelElements", stats.elements.Serialize().Dump()},
        {"hintShown", stats.hintShownCounter},
        {"levelBoosterHighlights", stats.boosterHighlights},
        {"levelRVTimeAdded", stats.videoTotalTimeAdded},
        {"levelCoinsSpent", stats.coinsSpent},
        {"randomGroupIdentifier", segments.randomGroupIdentifier},
        {"subRandomGroupIdentifier", segments.randomSubGroupIdentifier},
        {"levelHoldBoard", stats.holdBoardCount},
        {"levelHoldBoardSec", stats.holdBoardTotalTime},
    }));
    parameters.SetAll(BoosterFailures(stats));
    // The hooks receive the object with the level's own parameters already in it.
    LevelHooks::levelAnalytics.CallAll(parameters);

    // The ratio is fetched only if segmentation allows it for this level; otherwise the key is
    // absent.
    if (SegmentationManager::CanReportSkillPhase2OnLevelEnd(m_index))
        parameters.Set("itemsPerSecondRatio", SegmentationManager::GetSkillPhase2CurrentRatio());
    return parameters;
}

// Fits a won level only, since the result and the 0 goals left are fixed.
Json Level::GetLevelSpecificParameters() const
{
    // The board counts as cleared once too few items for another match are left, not just when it
    // is empty. The score becomes a whole percentage: 0.876 gives 88, and anything above 1 gives
    // 100.
    return Json::Object({
        {"levelBoardCleared", m_board->count() < Collector::ITEMS_PER_MATCH},
        {"levelGoalsLeft", 0},
        {"levelScore", RoundToInt(std::clamp(m_stats->score, 0.f, 1.f) * 100)},
        {"levelStarScore", m_stats->starsAwarded},
        {"levelResult", "victory"},
    });
}

void Level::ReportStartedAnalytics() const
{
    Json parameters
        = AskFeatures([this](const auto& feature) { return feature.GetLevelStartedAnalyticsParams(*this); });
    // The features are asked first and the level's own parameters are merged over their answers.
    parameters.SetAll(GetSetupParameters()).Set("currencyBalance", CurrencyBalance());
    ReportPromptly(isChallengeLevel() ? "holidayLevelStarted" : "levelStarted", parameters);
}

// Reports a victory and moves the counters that go with it, so it must run once for each win.
void Level::ReportEndedAnalytics()
{
    const Profile& profile = Profile::instance();
    Json parameters
        = AskFeatures([this](const auto& feature) { return feature.GetLevelEndedAnalyticsParams(*this, true); });
    // Collected before the counters below change. With 4 levels since the last purchase,
    // lockedLevels is sent as 4 and the stored count then becomes 5.
    parameters.SetAll(GetLevelSpecificParameters()).SetAll(GetLevelAnalytics());
    parameters.Set("totalFirstTryWins", profile.server().firstTimeWins).Set("currencyBalance", CurrencyBalance());
    // A challenge ends here, leaving the purchase count and the winning streak alone.
    if (isChallengeLevel())
        return ReportPromptly("holidayLevelEnded", parameters);

    if (!profile.previousPurchases().purchases.empty())
        CountOne(profile.segmentation().totalLevelsAmountSinceLastPurchase);
    // Has to come before m_currentWinInARow is read for the event.
    HandleLevelVictoryWinInRow();
    parameters.Set("winInARow", m_currentWinInARow);
    if (Config::instance().GetValue("timeUpExtraTime.enabled", false))
        parameters.Set("levelOutOfTimeAdd", GetExtraTimeForCurrentLevelAttempts());
    // The victory hooks run last, when the streak and any extra time are already in the
    // parameters.
    LevelHooks::victoryAnalytics.CallAll(parameters);
    ReportPromptly("levelEnded", parameters);
}

} // namespace rummage
