#include "analytics/AnalyticsModule.h"

#include "engine/scene/Scene.h"

namespace rummage {

void InstallAnalytics(Scene&) { }

} // namespace rummage
