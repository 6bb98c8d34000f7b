// The text that carries a whole profile to and from the server:
// one digit that names the format, then the gzip of the profile's compact JSON in that format.
#pragma once

#include "engine/values/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace rummage::CloudPayload {

enum class EFormat { COMPRESSED_BASE_64 = 1, COMPRESSED_ENCRYPTED_BASE_64 = 2 };

std::string Write(const Json& document, EFormat format = EFormat::COMPRESSED_ENCRYPTED_BASE_64);

/// None unless the payload holds a JSON object, whole.
std::optional<Json> Read(std::string_view payload);

} // namespace rummage::CloudPayload
