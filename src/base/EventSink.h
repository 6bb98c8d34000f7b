// Where modules below the analytics hub report their events. The hub subscribes; without it they go nowhere.
#pragma once

#include "engine/core/Event.h"
#include "engine/values/Json.h"

#include <string>

namespace rummage::EventSink {

/// The event's name and the object of its parameters.
inline Event<const std::string&, const Json&> OnEvent;

inline void ReportEvent(const std::string& name, const Json& parameters = Json::Object())
{
    OnEvent.Raise(name, parameters);
}

/// Reports the event "warning".
inline void ReportWarning(std::string_view type, std::string_view info)
{
    ReportEvent("warning", Json::Object({{"warningType", type}, {"warningInfo", info}}));
}

} // namespace rummage::EventSink
