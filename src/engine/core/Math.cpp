/*
 * Converts between angles in degrees and quaternions, and reads colours from text.
 */
#include "engine/core/Math.h"

#include <charconv>
#include <cmath>

namespace rummage {

Quat FromEuler(Vec3 degrees)
{
    const Vec3 angles = glm::radians(degrees);
    // Turns about z first, then x, then y. ToEuler undoes exactly this order, so change both
    // together.
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0))
        * glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation)
{
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, where asin gives NaN.
    Vec3 angles(std::asin(glm::clamp(-m[2][1], -1.f, 1.f)), 0, 0);
    if (std::abs(m[2][1]) < 0.99999f) {
        angles.y = std::atan2(m[2][0], m[2][2]);
        angles.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, y and z turn about the same axis.
        angles.y = std::atan2(-m[0][2], m[0][0]);
    }
    // Brings angles into 0 to 360: -90 becomes 270.
    return glm::mod(glm::degrees(angles) + 360.f, 360.f);
}

std::optional<Color> ParseColor(std::string_view text)
{
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return std::nullopt;
    uint32_t hex = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end)
        return std::nullopt;
    // With nine characters the last two digits are alpha: "#FF000080" is red at 128 / 255.
    return text.size() == 7 ? Rgb(hex) : Color(Vec3(Rgb(hex >> 8)), (hex & 255) / 255.f);
}

} // namespace rummage
