/*
 * Shapes progress by one of eight "in" curves, used directly, mirrored, or both in halves. Eased
 * finds family and direction from the enum's number by division and remainder, and ParseEase
 * builds that number from a name. Family, Direction, FAMILIES and Ease must therefore keep the
 * same order.
 */
#include "engine/animation/Ease.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rummage {
namespace {

enum Family { QUADRATIC, CUBIC, SINE, EXPONENTIAL, CIRCULAR, ELASTIC, BACK, BOUNCE };
enum Direction { IN, OUT, IN_OUT, DIRECTIONS };

// Four parabolas, the later ones shallower. With `param` 1 they meet at 1: at x = 2 / 2.75 the
// second gives 0.25 + 0.75.
float Bounce(float x, float param)
{
    const auto arc = [&](float middle, float height) {
        const float distance = x - middle / 2.75f;
        return 7.5625f * param * distance * distance + height;
    };
    if (x < 1 / 2.75f)
        return arc(0, 0);
    if (x < 2 / 2.75f)
        return arc(1.5f, 0.75f);
    if (x < 2.5f / 2.75f)
        return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// The family's "in" curve. The other two are made of it and its mirror image.
float EaseIn(Family family, float u, float param)
{
    switch (family) {
    case QUADRATIC: return u * u;
    case CUBIC: return u * u * u;
    case SINE: return 1 - std::cos(u * PI / 2);
    // This is 1/1024 at u = 0, so the exact 0 there comes from Eased's early return.
    case EXPONENTIAL: return std::exp2(10 * (u - 1));
    case CIRCULAR: return 1 - std::sqrt(1 - u * u);
    case ELASTIC: return std::exp2(10 * (u - 1)) * std::cos((u - 1) * 2 * PI / (0.3f * param));
    case BACK: return u * u * ((1.70158f * param + 1) * u - 1.70158f * param);
    case BOUNCE: return 1 - Bounce(1 - u, param);
    }
    return 0;
}

} // namespace

float Eased(Ease ease, float progress, float param)
{
    if (ease == Ease::LINEAR || progress <= 0 || progress >= 1)
        return Clamp01(progress);
    // A number read from data may lie outside the enum.
    if (ease < Ease::IN_QUADRATIC || ease > Ease::LINEAR)
        return 0;

    // OUT_BACK is 19: 19 / 3 gives family 6, BACK, and 19 % 3 gives 1, OUT.
    const auto family = Family(int(ease) / DIRECTIONS);
    const int direction = int(ease) % DIRECTIONS;
    if (direction == IN)
        return EaseIn(family, progress, param);
    if (direction == OUT)
        return 1 - EaseIn(family, 1 - progress, param);

    // Each half is half as tall, so these two swing more widely to look the same.
    param *= family == ELASTIC ? 1.5f : family == BACK ? 1.525f : 1;
    // Quadratic at 0.75: 1 - 0.5 * 0.5 / 2 = 0.875.
    return progress < 0.5f ? EaseIn(family, 2 * progress, param) / 2 : 1 - EaseIn(family, 2 - 2 * progress, param) / 2;
}

std::optional<Ease> ParseEase(std::string_view name)
{
    static constexpr std::array<std::string_view, 8> FAMILIES{
        "Quadratic", "Cubic", "Sine", "Exponential", "Circular", "Elastic", "Back", "Bounce"};
    static constexpr std::pair<std::string_view, Direction> PREFIXES[]{{"inOut", IN_OUT}, {"in", IN}, {"out", OUT}};

    if (name == "linear")
        return Ease::LINEAR;
    for (const auto& [prefix, direction] : PREFIXES) {
        if (!name.starts_with(prefix))
            continue;
        // A bare prefix takes the first family, so "out" is OUT_QUADRATIC.
        const auto family = name == prefix ? FAMILIES.begin() : std::ranges::find(FAMILIES, name.substr(prefix.size()));
        if (family != FAMILIES.end())
            return Ease(int(family - FAMILIES.begin()) * DIRECTIONS + direction);
    }
    return std::nullopt;
}

} // namespace rummage
