// Tells the life of each ad request as funnel events. It reports nothing until it is switched on.
// One request id spans a request from its first report until it fails or is dismissed.
#pragma once

#include "engine/core/Event.h"
#include "engine/values/Json.h"

#include <map>
#include <string>

namespace rummage {

class Configurator;
class Placement;

class EventReport {
public:
    /// The network of a provider that does not name itself. It is left out of reports.
    static constexpr std::string_view UNKNOWN_NETWORK = "UNKNOWN";

    /// An object of "event_name" and "payload".
    Event<const Json&> OnAnalyticsEvent;

    explicit EventReport(const Configurator& library) : m_library(library) { }

    void setEventLogging(bool enabled) { m_eventLogging = enabled; }

    void StartLoad(const Placement& placement);
    void LoadSuccess(const Placement& placement, const std::string& network);
    void LoadFailure(const Placement& placement, const std::string& error);
    void Show(const Placement& placement, const std::string& network, double price);
    void ShowFailure(const Placement& placement, const std::string& network, const std::string& error);
    void Click(const Placement& placement, const std::string& network);
    void Reward(const Placement& placement, const std::string& network);
    void Dismiss(const Placement& placement, const std::string& network);

private:
    struct Request {
        std::string id;
        std::string shownBy;
    };

    Request& RequestOf(const Placement& placement);
    void Submit(const Placement& placement, std::string_view step, const Json& fields);

    const Configurator& m_library;
    bool m_eventLogging = false;
    std::map<const Placement*, Request> m_requests;
};

} // namespace rummage
