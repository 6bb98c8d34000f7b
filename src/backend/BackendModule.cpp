/*
 * Registers the backend managers with a scene in one call: online time and the server first, then
 * saved progress, version updates and deep links.
 */
#include "backend/BackendModule.h"

#include "backend/DeepLinkManager.h"
#include "backend/OnlineTimeManager.h"
#include "backend/VersionUpdateManager.h"
#include "backend/cloud/SaveProgressManager.h"
#include "backend/server/ServerManager.h"
#include "engine/scene/Scene.h"

namespace rummage {

void InstallBackend(Scene& scene)
{
    scene.AddManager<OnlineTimeManager>();
    scene.AddManager<ServerManager>();
    scene.AddManager<SaveProgressManager>();
    scene.AddManager<VersionUpdateManager>();
    scene.AddManager<DeepLinkManager>();
}

} // namespace rummage
