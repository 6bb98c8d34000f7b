// What the remote sources deliver: a flat map from parameter name to value.
#pragma once

#include "engine/values/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace rummage {

struct RemoteParameters {
    Json values = Json::Object();

    bool empty() const { return values.empty(); }
    /// A text as it is, anything else as its JSON; none when the parameter is absent or null.
    std::optional<std::string> Text(std::string_view name) const;
    /// None unless the parameter is true or false.
    std::optional<bool> Flag(std::string_view name) const;
};

} // namespace rummage
