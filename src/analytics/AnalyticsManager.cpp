/*
 * Fans each report out to the back-ends found under the hub's object. `Init` collects and starts
 * them, then listens to `EventSink`, through which code that does not know the hub can report. The
 * static reports check `tracking` first and return quietly without a ready hub. Each takes its
 * parameters by value and lends that one copy to every back-end in turn, so the caller's object
 * stays untouched.
 */
#include "analytics/AnalyticsManager.h"

#include "analytics/AnalyticsIdentity.h"
#include "base/EventSink.h"
#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace rummage {

void AnalyticsManager::Init()
{
    for (AnalyticsLoggerBase* logger : object().GetAllInChildren<AnalyticsLoggerBase>())
        m_loggers.emplace_back(logger);
    ForEachLogger([](AnalyticsLoggerBase& logger) { logger.Init(); });
    EventSink::OnEvent.Subscribe(this, ReportEvent);
    Application::OnQuit.Subscribe(
        this, [this] { ForEachLogger([](AnalyticsLoggerBase& logger) { logger.Terminate(); }); });
    // Set only after every back-end has had its `Init`, so a report made during that start is
    // dropped instead of reaching a back-end that is not ready. Listeners of `OnInitialized` can
    // already report.
    m_initialized = true;
    OnInitialized.Raise();
}

template <class Function>
void AnalyticsManager::ForEachLogger(Function function)
{
    for (const Ref<AnalyticsLoggerBase>& logger : m_loggers) {
        // The try is inside the loop, so a back-end that throws costs only its own share and those
        // after it still get the event.
        try {
            function(*logger);
        } catch (const std::exception& failure) {
            Log::Warning("An analytics back-end failed: {}", failure.what());
        }
    }
}

void AnalyticsManager::ReportEvent(const std::string& eventID, Json parameters)
{
    if (tracking())
        instance().ForEachLogger([&](AnalyticsLoggerBase& logger) { logger.ReportEvent(eventID, parameters); });
}

void AnalyticsManager::ReportTransaction(
    const std::string& eventID, const AnalyticsTransaction& transaction, Json parameters)
{
    if (!tracking())
        return;
    instance().ForEachLogger(
        [&](AnalyticsLoggerBase& logger) { logger.ReportTransaction(eventID, transaction, parameters); });
}

void AnalyticsManager::ReportCoinsSpent(
    int coins, std::string receivedType, std::string receivedName, int receivedAmount, Json parameters)
{
    ReportTransaction("transaction",
        {"currency", "coins", coins, std::move(receivedType), std::move(receivedName), receivedAmount},
        std::move(parameters));
}

void AnalyticsManager::ReportWarning(std::string_view type, std::string_view info)
{
    EventSink::ReportWarning(type, info);
}

const std::string& AnalyticsManager::userID()
{
    return AnalyticsIdentity::current().userID();
}

const std::string& AnalyticsManager::sessionID()
{
    return AnalyticsIdentity::current().sessionID();
}

const std::string& AnalyticsManager::countryCode()
{
    return AnalyticsIdentity::current().countryCode;
}

bool AnalyticsManager::tracking()
{
    // `IsAlive` comes first because `instance` may only be used while there is a hub.
    return IsAlive() && instance().initialized();
}

} // namespace rummage
