// The back-end that gives every event to the engine's analytics service, and reports where the installation came from.
#pragma once

#include "analytics/loggers/ForwardingLogger.h"

namespace rummage {

class EngineAnalyticsLogger : public ForwardingLogger {
public:
    EngineAnalyticsLogger() : ForwardingLogger(ParameterVariant::ENGINE) { }

    void Init() override;

private:
    bool isOpen() const override;
    void Send(const std::string& eventID, Json& parameters) override;
    void SendAppsflyerEvents();
};

} // namespace rummage
