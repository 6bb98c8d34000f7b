/*
 * Passes the revenue of an ad impression on to three services. The four report functions share one
 * signature, so that OnCreate can subscribe them in a loop, and they keep no state: each builds
 * its own payload from the same ImpressionData and the ad unit name that AdvertisingManager gives
 * for it. They differ in what they do with missing values and in which impressions they let
 * through.
 */
#include "features/services/reporting/ImpressionReporter.h"

#include "ads/AdvertisingManager.h"
#include "ads/library/Placement.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/SegmentTexts.h"
#include "analytics/loggers/FirebaseAnalyticsLogger.h"
#include "engine/values/Format.h"
#include "features/services/reporting/PlayerFacts.h"
#include "level/Level.h"
#include "level/data/LevelManager.h"
#include "platform/analytics/AppServices.h"
#include "platform/analytics/AttributionService.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"

namespace rummage {
namespace {

std::string FormatOf(const Placement& placement)
{
    if (placement.adFormat() == AdFormat::BANNERS)
        return "banner";
    return placement.adFormat() == AdFormat::INTERSTITIALS ? "interstitial" : "rewarded";
}

// The attribution service gets the word "undefined" for a missing name; LogToAppServices and
// ReportToHub pass the empty name on as it is.
std::string SourceOf(const ImpressionData& data)
{
    return data.mediationName.empty() ? "undefined" : data.mediationName;
}

void LogToAppServices(const Placement& placement, const std::string& provider, const ImpressionData& data)
{
    // Nothing is queued here, so an impression that comes before the logger is ready is lost to
    // this service.
    if (!FirebaseAnalyticsLogger::isReady())
        return;
    const Json parameters = Json::Object({
        {"ad_platform", provider},
        {"ad_source", data.mediationName},
        {"ad_unit_name", AdvertisingManager::ConvertAdUnitId(data.adUnit)},
        {"ad_format", FormatOf(placement)},
        {"currency", "USD"},
        {"value", data.revenueAmount.value_or(0)},
    });
    AppServices::current().LogEvent("custom_ad_impression", parameters);
    AppServices::current().LogEvent("ad_impression", parameters);
}

void ReportToHub(const Placement&, const std::string&, const ImpressionData& data)
{
    // The type is judged by the unit name rather than by the placement, and a unit that converts
    // to another name is left out; "rewarded" goes out as "rewardedVideo".
    const std::string unit = AdvertisingManager::ConvertAdUnitId(data.adUnit);
    if (unit != "interstitial" && unit != "rewarded")
        return;
    AnalyticsManager::ReportEvent("adInfo",
        Json::Object({
            {"adSource", data.mediationName},
            {"adType", unit == "rewarded" ? "rewardedVideo" : unit},
            {"adValue", data.revenueAmount.value_or(0)},
        }));
}

void LogRevenue(const Placement& placement, const std::string& provider, const ImpressionData& data)
{
    AttributionService::current().LogAdRevenue(
        {provider, data.mediationName, data.revenueCurrency, data.revenueAmount.value_or(0)},
        Json::Object({
            {"country", "undefined"},
            {"ad_unit", AdvertisingManager::ConvertAdUnitId(data.adUnit)},
            {"placement", FormatOf(placement)},
            {"source", SourceOf(data)},
        }));
}

void SendAdInfo(const Placement&, const std::string&, const ImpressionData& data)
{
    const ProfileProgress& progress = Profile::instance().progress();
    // An impression can arrive with no level open, hence the null check; without a level the
    // profile's difficulty is sent.
    const bool isEased = Level::current() && Level::current()->superEaseFactor() < 1;
    // Numbers go out as texts, and a missing revenue as "0.0". With a savedLevel of 24, userLevel
    // is "25"; levelIndex gets 1 added too, but to the index that LevelManager normalizes.
    AttributionService::current().SendEvent("engine_adInfo",
        Json::Object({
            {"adSource", SourceOf(data)},
            {"adType", AdvertisingManager::ConvertAdUnitId(data.adUnit)},
            {"adValue", data.revenueAmount ? Format("{0:0.#################}", *data.revenueAmount) : "0.0"},
            {"isVIP", PlayerFacts::isVIP()},
            {"levelAttempts", std::to_string(progress.attempts)},
            {"userID", AnalyticsManager::userID()},
            {"userLevel", std::to_string(PlayerFacts::levelNumber())},
            {"userSegment", PlayerFacts::sourceSegment()},
            {"userSkillSegment", PlayerFacts::skillSegment()},
            {"levelDifficulty", isEased ? "superEasy" : SegmentText(progress.difficulty)},
            {"levelIndex", std::to_string(LevelManager::instance().NormalizeLevelIndex(progress.savedLevel) + 1)},
        }));
}

} // namespace

void ImpressionReporter::OnCreate()
{
    // One subscription each, so that a service that fails does not stop the others.
    for (const auto report : {LogRevenue, SendAdInfo, LogToAppServices, ReportToHub})
        AdvertisingManager::OnImpressionDataReadyEvent.Subscribe(this, report);
}

} // namespace rummage
