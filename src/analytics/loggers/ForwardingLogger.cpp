/*
 * Both report methods stop if the service is not open, complete the caller's parameters in place,
 * and end in the derived class's Send.
 */
#include "analytics/loggers/ForwardingLogger.h"

namespace rummage {

void ForwardingLogger::ReportEvent(const std::string& eventID, Json& parameters)
{
    if (!isOpen())
        return;
    AddCommonParams(parameters, m_variant);
    // An event reported by this name without a transaction gets the transaction parameters, but no
    // exchange.
    if (eventID == "transaction")
        AddTransactionCommonParameters(parameters, m_variant);
    Send(eventID, parameters);
}

void ForwardingLogger::ReportTransaction(
    const std::string& eventID, const AnalyticsTransaction& transaction, Json& parameters)
{
    if (!isOpen())
        return;
    AddCommonParams(parameters, m_variant);
    AddTransactionCommonParameters(parameters, m_variant);
    SetExchange(parameters, transaction);
    Send(eventID, parameters);
}

} // namespace rummage
