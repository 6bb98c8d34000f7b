// A back-end that completes every event with the common parameters and passes it on, while its service is open.
#pragma once

#include "analytics/loggers/AnalyticsLoggerBase.h"
#include "analytics/loggers/CommonParameters.h"

namespace rummage {

class ForwardingLogger : public AnalyticsLoggerBase {
public:
    void ReportEvent(const std::string& eventID, Json& parameters) override;
    void ReportTransaction(
        const std::string& eventID, const AnalyticsTransaction& transaction, Json& parameters) override;

protected:
    explicit ForwardingLogger(ParameterVariant variant) : m_variant(variant) { }

    virtual bool isOpen() const = 0;
    virtual void Send(const std::string& eventID, Json& parameters) = 0;

private:
    ParameterVariant m_variant;
};

} // namespace rummage
