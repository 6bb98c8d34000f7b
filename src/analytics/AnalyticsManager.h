// Where every module reports its analytics events; the hub passes each to its back-ends in turn.
// Reports are static and never throw. They are dropped until the hub has started.
//
//     AnalyticsManager::ReportEvent("options", Json::Object({{"action", "music"}, {"enabled", true}}));
#pragma once

#include "analytics/loggers/AnalyticsLoggerBase.h"
#include "base/managers/ManagerBase.h"
#include "engine/core/Event.h"
#include "engine/values/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class AnalyticsManager : public ManagerBase, public Singleton<AnalyticsManager> {
public:
    /// The back-ends are ready.
    static inline Event<> OnInitialized;

    static void ReportEvent(const std::string& eventID, Json parameters = Json::Object());
    static void ReportTransaction(
        const std::string& eventID, const AnalyticsTransaction& transaction, Json parameters = Json::Object());
    /// The event "transaction" for coins spent on `receivedType`: "powerUp", "lives", "nicknameChange"...
    static void ReportCoinsSpent(int coins, std::string receivedType, std::string receivedName, int receivedAmount,
        Json parameters = Json::Object());
    /// The event "warning".
    static void ReportWarning(std::string_view type, std::string_view info);

    /// The player's identity everywhere outside the device.
    static const std::string& userID();
    /// A GUID, new for each run.
    static const std::string& sessionID();
    /// Empty until it has been looked up.
    static const std::string& countryCode();
    /// Whether reports reach the back-ends.
    static bool tracking();

    void Init() override;

private:
    template <class Function>
    void ForEachLogger(Function function);

    std::vector<Ref<AnalyticsLoggerBase>> m_loggers;
};

} // namespace rummage
