// How outside services are told a segment: its name in lower case, as "group3a" or "non vip".
#pragma once

#include "engine/values/Enum.h"
#include "engine/values/Strings.h"

#include <string>
#include <string_view>

namespace rummage {

template <NamedEnum Segment>
std::string SegmentText(Segment segment, std::string_view betweenWords = "")
{
    return ToLower(Replace(EnumName(segment), "_", betweenWords));
}

/// In lower case, without blanks, "_" and "-": the form in which names from outside are compared.
inline std::string NormalizedText(std::string_view text)
{
    std::string normalized = ToLower(Trim(text));
    std::erase_if(normalized, [](char c) { return c == ' ' || c == '_' || c == '-'; });
    return normalized;
}

} // namespace rummage
