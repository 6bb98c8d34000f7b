/*
 * Adds the reporting components to the scene as managers; they take no arguments and declare no
 * public methods, so nothing else is called here.
 */
#include "features/services/reporting/ReportingFeature.h"

#include "engine/scene/Scene.h"
#include "features/services/reporting/AppServicesReporter.h"
#include "features/services/reporting/AppsFlyerEventReporter.h"
#include "features/services/reporting/ImpressionReporter.h"

namespace rummage {

void InstallReporting(Scene& scene)
{
    scene.AddManager<AppServicesReporter>();
    scene.AddManager<AppsFlyerEventReporter>();
    scene.AddManager<ImpressionReporter>();
}

} // namespace rummage
