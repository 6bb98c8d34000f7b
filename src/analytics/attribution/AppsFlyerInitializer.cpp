/*
 * Connects the attribution service to the game in two steps. `OnCreate` prepares the service and
 * subscribes to its answers, and `TryInit` later starts it under the analytics user id. Answers
 * are kept in members and then raised as static events, and deep links and app-open links end in
 * the same handler.
 */
#include "analytics/attribution/AppsFlyerInitializer.h"

#include "analytics/AnalyticsIdentity.h"
#include "engine/Settings.h"
#include "platform/analytics/AttributionService.h"

namespace rummage {

void AppsFlyerInitializer::OnCreate()
{
    AttributionService& service = AttributionService::current();
    service.Prepare(Settings::ATTRIBUTION_DEVELOPER_KEY, Settings::INVITE_LINK_TEMPLATE_ID);
    service.OnConversionDataSuccess.Subscribe(this, [this](const std::string& data) {
        // Kept before the event is raised, so a listener that calls `conversionData` already reads
        // the new text.
        m_conversionData = data;
        OnCoversionDataReceived.Raise(data);
    });
    service.OnConversionDataFail.Subscribe(this, [this](const std::string& error) {
        m_conversionDataFail = error;
        OnCoversionDataFail.Raise(error);
    });
    service.OnAppOpenAttribution.Subscribe(this, &AppsFlyerInitializer::OnAppOpenAttribution);
    service.OnDeepLinkFound.Subscribe(this, &AppsFlyerInitializer::OnDeepLink);
    service.OnInviteLinkGenerated.Subscribe(
        this, [](bool success, const std::string& text) { OnInviteLinkGenerated.Raise(success, text); });
}

bool AppsFlyerInitializer::TryInit()
{
    // Later calls stop here, so the service is started and its transactions observed once per
    // instance.
    if (!IsAlive() || instance().m_initialized)
        return false;
    AttributionService& service = AttributionService::current();
    AnalyticsIdentity& identity = AnalyticsIdentity::current();
    service.Start(identity.userID());
    service.StartObservingTransactions();
    // Read after `Start`, since the id is there only once the service runs.
    identity.attributionID = service.installationId();
    instance().m_initialized = true;
    return true;
}

void AppsFlyerInitializer::GenerateAppsFlyerLink(const Json& parameters)
{
    AttributionService::current().GenerateUserInviteLink(parameters);
}

void AppsFlyerInitializer::OnDeepLink(const Json& values)
{
    // Values without a link are ignored. A link that is present but no text is announced as empty.
    if (const Json& link = values["deep_link_value"]; !link.isMissing())
        OnAppOpenAttribution(link.isString() ? link.asString() : "");
}

void AppsFlyerInitializer::OnAppOpenAttribution(const std::string& data)
{
    m_attributionData = data;
    OnAttributionDataReceived.Raise(data);
}

} // namespace rummage
