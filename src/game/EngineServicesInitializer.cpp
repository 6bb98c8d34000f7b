/*
 * Starts the services from OnCreate and leaves what depends on them to the callback, where remote
 * configuration starts without waiting for the country.
 */
#include "game/EngineServicesInitializer.h"

#include "analytics/AnalyticsManager.h"
#include "analytics/services/EngineAnalytics.h"
#include "backend/UserCountryFinder.h"
#include "platform/analytics/EngineServices.h"
#include "segmentation/EngineRemoteConfig.h"

namespace rummage {

void EngineServicesInitializer::OnCreate()
{
    EngineServices& services = EngineServices::current();
    // Set before Initialize, so the services have the player's id from the start.
    services.SetExternalUserId(AnalyticsManager::userID());
    services.Initialize("production", {this, &EngineServicesInitializer::OnServicesInitialized});
}

void EngineServicesInitializer::OnServicesInitialized()
{
    object().Add<UserCountryFinder>().GetCountry(
        [](const std::string& countryCode) { EngineAnalytics::instance().OnCountryFound(countryCode); });
    EngineRemoteConfig::instance().Init();
}

} // namespace rummage
