/*
 * Gathers figures from the level, the features and the profile into Json parameters and sends them
 * as analytics events. A declined revive and a quit both pass through ReportLevelEnded, which
 * picks the event and adds the profile's figures, while the two revive events share the board
 * parameters. The level is read at the moment of the call, so the caller's order decides whether a
 * report shows it before or after a revive or quit.
 */
#include "gameflow/OutcomeReports.h"

#include "analytics/AnalyticsManager.h"
#include "backend/FeatureManagerBase.h"
#include "base/managers/InitializationManager.h"
#include "config/Config.h"
#include "engine/values/Checked.h"
#include "gameflow/Defeat.h"
#include "gameflow/GameScreenHooks.h"
#include "level/Level.h"
#include "level/collector/Collector.h"
#include "platform/analytics/EngineServices.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/core/ProfileProgress.h"

namespace rummage::OutcomeReports {
namespace {

Json GetFeatureParameters(const Level& level)
{
    // Starts as an object, so that without any feature managers the result is empty and not null.
    Json parameters = Json::Object();
    for (const auto* feature : InitializationManager::instance().GetManagersOfType<FeatureManagerBase>())
        parameters.SetAll(feature->GetLevelEndedAnalyticsParams(level, false));
    return parameters;
}

Json GetLevelParameters(const Level& level, const char* levelResult)
{
    // The score fields are sent as constant zeros; only the goals left and the result vary here.
    return level.GetLevelAnalytics().SetAll(Json::Object({
        {"levelGoalsLeft", level.goals().remaining()},
        {"levelScore", 0},
        {"levelStarScore", 0},
        {"levelResult", levelResult},
    }));
}

Json GetBoardParameters(const Level& level)
{
    return Json::Object({
        {"levelBoardSize", level.stats().boardSize},
        {"levelBoardSizeFactor", level.stats().boardSizeFactor},
        {"levelGoalSize", level.goals().total()},
        {"levelGoalsLeft", level.goals().remaining()},
    });
}

void ReportLevelEnded(const Level& level, Json parameters, bool isTimeUp)
{
    // A challenge level sends just what the caller gathered: no streak, no loss hooks, no
    // first-try wins and no flush.
    if (level.isChallengeLevel())
        return AnalyticsManager::ReportEvent("holidayLevelEnded", std::move(parameters));
    const ProfileProgress& progress = Profile::instance().progress();
    parameters.Set("userCrownCount", 0).Set("winInARow", progress.winInARow);
    // Called after the crown count and streak are set and before the extra time and first-try wins
    // are merged.
    GameScreenHooks::lossAnalytics.CallAll(parameters);

    Json extraTime;
    if (Config::instance().GetValue("timeUpExtraTime.enabled", false))
        extraTime.Set("levelOutOfTimeAdd", Level::GetExtraTimeForCurrentLevelAttempts());
    const Json firstTryWins = Json::Object({{"totalFirstTryWins", Profile::instance().server().firstTimeWins}});
    // Both sets are merged in either case and only their order differs: extra time first after a
    // time-up, first-try wins first otherwise.
    parameters.SetAll(isTimeUp ? extraTime : firstTryWins).SetAll(isTimeUp ? firstTryWins : extraTime);

    AnalyticsManager::ReportEvent("levelEnded", std::move(parameters));
    // A newcomer who loses may never come back, and would take the queued events along.
    if (progress.savedLevel <= 1)
        EngineServices::current().Flush();
}

} // namespace

void ReportDefeat(const Level& level, const Defeat& defeat)
{
    // The level's parameters come first and the features' second, the reverse of ReportAborted,
    // which matters if the two ever share a key. A defeat that adds time is the one that counts as
    // a time-up.
    ReportLevelEnded(
        level, GetLevelParameters(level, defeat.levelResult).SetAll(GetFeatureParameters(level)), defeat.addsTime);
}

void ReportAborted(const Level& level)
{
    // A quit is not a time-up, whatever the clock says, hence the false.
    ReportLevelEnded(level, GetFeatureParameters(level).SetAll(GetLevelParameters(level, "aborted")), false);
}

void ReportRevive(const Level& level, const Defeat& defeat, const std::string& reviveType)
{
    // The name joins the defeat's prefix and the revive type, so an empty type leaves the bare
    // prefix. GameScreen::Revive calls this before the level revives, so the time left is that of
    // the defeat.
    Json parameters = Json::Object({
        {"powerUpName", defeat.powerUpName + reviveType},
        {"levelTimeLeft", TruncateToInt(level.timeRemaining())},
    });
    parameters.SetAll(GetBoardParameters(level)).Set("levelCollectorItems", level.collector().count());
    AnalyticsManager::ReportEvent("powerUpUsed", std::move(parameters));
}

void ReportOfferClosed(const Level& level, const Defeat& defeat, Json result)
{
    const LevelStats& stats = level.stats();
    Json parameters = GetBoardParameters(level);
    parameters.SetAll(Json::Object({
        {"levelTimeUps", stats.timeUpRevives},
        {"levelCollectorFull", stats.collectorFullRevives},
        {"levelTime", TruncateToInt(level.duration())},
        {"levelTimeLeft", TruncateToInt(level.timeRemaining())},
        {"levelStarScore", 0},
        {"levelScore", 0},
    }));
    parameters.SetAll(stats.BoostersUsed());
    // The defeat supplies both the key of the answer and the name of the event, so one function
    // serves every kind of defeat.
    parameters.SetAll(Json::Object({
        {defeat.offerResultKey, std::move(result)},
        {"levelTotalTime", TruncateToInt(stats.totalDuration)},
        {"levelBundleURL", level.levelSet()},
    }));
    AnalyticsManager::ReportEvent(defeat.offerEvent, std::move(parameters));
}

} // namespace rummage::OutcomeReports
