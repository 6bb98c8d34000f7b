/*
 * Puts the hub and its back-ends on one object, where `AnalyticsManager::Init` finds them. The
 * engine's logger is added ahead of Braze's, whose `Send` shortens texts in the parameters they
 * share.
 */
#include "analytics/AnalyticsModule.h"

#include "analytics/AnalyticsManager.h"
#include "analytics/loggers/BrazeAnalyticsLogger.h"
#include "analytics/loggers/EngineAnalyticsLogger.h"
#include "analytics/loggers/FirebaseAnalyticsLogger.h"
#include "engine/scene/Scene.h"

namespace rummage {

void InstallAnalytics(Scene& scene)
{
    Object& hub = scene.AddManager<AnalyticsManager>().object();
    hub.Add<EngineAnalyticsLogger>();
    hub.Add<BrazeAnalyticsLogger>();
    hub.Add<FirebaseAnalyticsLogger>();
}

} // namespace rummage
