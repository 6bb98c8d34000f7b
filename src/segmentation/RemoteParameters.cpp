/*
 * Typed reads of the remote values, which check the JSON kind before they convert.
 */
#include "segmentation/RemoteParameters.h"

namespace rummage {

std::optional<std::string> RemoteParameters::Text(std::string_view name) const
{
    const Json& value = values[name];
    if (value.isNull())
        return std::nullopt;
    return value.isString() ? value.asString() : value.Dump();
}

std::optional<bool> RemoteParameters::Flag(std::string_view name) const
{
    const Json& value = values[name];
    // Nothing is converted: the text "true" or the number 1 gives none.
    return value.isBool() ? std::optional(value.asBool()) : std::nullopt;
}

} // namespace rummage
