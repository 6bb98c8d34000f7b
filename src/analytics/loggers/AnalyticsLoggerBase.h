// A back-end of the analytics hub: a component under the hub's object that passes its events to one outside service.
#pragma once

#include "engine/scene/Component.h"
#include "engine/values/Json.h"

#include <string>

namespace rummage {

/// What the player gave, and what for.
struct AnalyticsTransaction {
    std::string spentType;
    std::string spentName;
    int spentAmount = 0;
    std::string receivedType;
    std::string receivedName;
    int receivedAmount = 0;
};

/// Every back-end is given the same parameters in turn, so what one adds is there for those after it.
class AnalyticsLoggerBase : public Component {
public:
    virtual void Init() { }
    /// The application is quitting.
    virtual void Terminate() { }
    virtual void ReportEvent(const std::string& eventID, Json& parameters) = 0;
    virtual void ReportTransaction(const std::string& /*eventID*/, const AnalyticsTransaction&, Json& /*parameters*/) {
    }
};

} // namespace rummage
