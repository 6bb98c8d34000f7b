/*
 * Turns text into a window size, or into nothing if it is malformed or out of range.
 */
#pragma once

#include "engine/core/Math.h"

#include <cstdio>
#include <string>

namespace rummage {

/// Reads a command line's "540x1170".
inline std::optional<glm::ivec2> ParseScreenSize(const std::string& text)
{
    glm::ivec2 size;
    char extra;
    // The %c catches trailing text: "540x1170p" fills three fields, not two, and is refused.
    const bool parsed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) == 2;
    return parsed && std::min(size.x, size.y) >= 90 && std::max(size.x, size.y) <= 8192 ? std::optional(size)
                                                                                        : std::nullopt;
}

} // namespace rummage
