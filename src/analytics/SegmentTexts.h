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

} // namespace rummage
