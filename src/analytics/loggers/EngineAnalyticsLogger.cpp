/*
 * Passes the hub's completed events to the engine's analytics service, and sends the attribution
 * answer there as one more event. Init chooses the moment to start, and SendAppsflyerEvents then
 * takes an answer that is already stored or subscribes for it, so early and late answers go
 * through the same functions.
 */
#include "analytics/loggers/EngineAnalyticsLogger.h"

#include "analytics/AnalyticsManager.h"
#include "analytics/attribution/AppsFlyerInitializer.h"
#include "analytics/attribution/ConversionData.h"
#include "analytics/services/EngineAnalytics.h"
#include "platform/analytics/EngineServices.h"

#include <fmt/core.h>

namespace rummage {
namespace {

void ReportInvalid(std::string_view reason)
{
    AnalyticsManager::ReportWarning("AppsFlyerAttributionInvalid", reason);
}

// Empty text and text that does not parse each give a warning, while a JSON null is dropped
// silently.
void ReportAttribution(const std::string& text)
{
    if (text.empty())
        return ReportInvalid("Data is null");
    const auto data = Json::TryParse(text);
    if (!data)
        return ReportInvalid("parsing failed");
    if (data->isNull())
        return;
    // Whatever is thrown as a std::exception while the event is built or recorded becomes a
    // warning, and does not reach the code that raised the event.
    try {
        EngineServices::current().RecordEvent("appsFlyerAttribution", ConversionData::EventParameters(*data));
        EngineServices::current().Flush();
    } catch (const std::exception& failure) {
        ReportInvalid(fmt::format("Failed to report: {}", failure.what()));
    }
}

void ReportAttributionFail(const std::string& error)
{
    AnalyticsManager::ReportWarning("AppsFlyerAttributionFailed", error);
}

} // namespace

void EngineAnalyticsLogger::Init()
{
    // Not at once even when the gate is open: the hub would drop the warnings until it has started.
    auto& onReady = isOpen() ? AnalyticsManager::OnInitialized : EngineAnalytics::OnInitialized;
    onReady.Subscribe(this, &EngineAnalyticsLogger::SendAppsflyerEvents);
}

bool EngineAnalyticsLogger::isOpen() const
{
    return EngineAnalytics::IsInitialized();
}

void EngineAnalyticsLogger::Send(const std::string& eventID, Json& parameters)
{
    EngineServices::current().RecordEvent(eventID, parameters);
}

void EngineAnalyticsLogger::SendAppsflyerEvents()
{
    // The answer may have come before this runs, and a subscription made now would miss it, so the
    // stored text is looked at first.
    if (const std::string data = AppsFlyerInitializer::conversionData(); !data.empty())
        ReportAttribution(data);
    else
        AppsFlyerInitializer::OnCoversionDataReceived.Subscribe(this, ReportAttribution);

    if (const std::string error = AppsFlyerInitializer::conversionDataFail(); !error.empty())
        ReportAttributionFail(error);
    else
        AppsFlyerInitializer::OnCoversionDataFail.Subscribe(this, ReportAttributionFail);
}

} // namespace rummage
