// The back-end of the mobile analytics service. It forwards none of the hub's events: it names the player to the
// service, and tells it the player's segments when loading ends.
#pragma once

#include "analytics/loggers/AnalyticsLoggerBase.h"
#include "engine/core/Singleton.h"

namespace rummage {

class FirebaseAnalyticsLogger : public AnalyticsLoggerBase, public Singleton<FirebaseAnalyticsLogger> {
public:
    /// Whether the service's dependency check has succeeded. Ad impressions are logged only from then on.
    static bool isReady() { return IsAlive() && instance().m_isReady; }

    void Init() override;
    void Terminate() override;
    void ReportEvent(const std::string&, Json&) override { }

private:
    void OnReady();

    bool m_isReady = false;
};

} // namespace rummage
