/*
 * Starts the dependency check and, once it succeeds, gives the service the player's id and lets
 * isReady() answer true. Init also subscribes LogSegments to the end of loading, and Terminate
 * takes that subscription back.
 */
#include "analytics/loggers/FirebaseAnalyticsLogger.h"

#include "analytics/AnalyticsManager.h"
#include "analytics/services/FirebaseInitGate.h"
#include "app/SplashEvents.h"
#include "engine/core/Log.h"
#include "platform/analytics/AppServices.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSegmentation.h"

namespace rummage {
namespace {

void OnCheckFailed(int status)
{
    Log::Error("Could not resolve all Firebase dependencies: {}", status);
}

// A segment's number becomes part of the event's name: value 3 gives ce_habit_3. An unknown
// segment, or a prediction other than YES, logs nothing.
void LogSegments()
{
    AppServices& service = AppServices::current();
    const ProfileSegmentation& segments = Profile::instance().segmentation();
    if (segments.habitSegment != HabitSegment::UNKNOWN)
        service.LogEvent(fmt::format("ce_habit_{}", static_cast<int>(segments.habitSegment)));
    if (segments.engagementSegment != EngagementSegment::UNKNOWN)
        service.LogEvent(fmt::format("ce_engagement_segment_{}", static_cast<int>(segments.engagementSegment)));
    if (segments.predictionPayer == UserPredictionPayer::YES)
        service.LogEvent("ce_predict_payer_1");
}

} // namespace

void FirebaseAnalyticsLogger::Init()
{
    // If the check has already ended, one of the two callbacks runs inside this call, so m_isReady
    // can be true before Init returns.
    FirebaseInitGate::EnsureReady({this, &FirebaseAnalyticsLogger::OnReady}, {this, OnCheckFailed});
    SplashEvents::OnLoadingEnded.Subscribe(this, LogSegments);
}

void FirebaseAnalyticsLogger::Terminate()
{
    SplashEvents::OnLoadingEnded.Unsubscribe(this);
}

void FirebaseAnalyticsLogger::OnReady()
{
    m_isReady = true;
    AppServices::current().SetUserId(AnalyticsManager::userID());
}

} // namespace rummage
