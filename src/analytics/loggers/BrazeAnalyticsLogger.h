// The back-end that gives every event to the customer engagement service, in a form that it accepts.
// The parameters of "playerStats" also become the player's attributes there.
#pragma once

#include "analytics/loggers/ForwardingLogger.h"

namespace rummage {

class BrazeAnalyticsLogger : public ForwardingLogger {
public:
    /// In characters.
    static constexpr size_t MAX_STRING_LENGTH = 254;

    BrazeAnalyticsLogger() : ForwardingLogger(ParameterVariant::MESSAGING) { }

    void ReportEvent(const std::string& eventID, Json& parameters) override;

private:
    bool isOpen() const override;
    void Send(const std::string& eventID, Json& parameters) override;
};

} // namespace rummage
