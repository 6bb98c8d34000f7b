// Reads the attribution service's account of where an installation came from.
#pragma once

#include "engine/values/Json.h"

#include <string>

namespace rummage::ConversionData {

/// "facebook", the media source, "organic" or "unknown".
std::string Channel(const Json& data);
/// The parameters of the event "appsFlyerAttribution". Throws when the cost is no number.
Json EventParameters(const Json& data);

} // namespace rummage::ConversionData
