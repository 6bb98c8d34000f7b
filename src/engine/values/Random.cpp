/*
 * Turns one 64-bit state into numbers, directions, rotations and identifiers. NextBits moves the
 * state one step, and the other draws all come from it, the float ones by way of Value. What a
 * draw gives therefore depends on the seed and on how many steps came before it, so adding or
 * reordering draws changes those that follow.
 */
#include "engine/values/Random.h"

#include "engine/Engine.h"
#include "engine/core/PerRun.h"

#include <fmt/core.h>

#include <cmath>

namespace rummage {

Random& Random::shared()
{
    struct Shared {
        Random random{static_cast<int64_t>(Engine::instance().options().seed)};
    };
    static PerRun<Shared> s_shared;
    return s_shared->random;
}

void Random::Seed(int64_t seed)
{
    m_state = static_cast<uint64_t>(seed);
}

// SplitMix64: one word of state, and neighbouring seeds give unrelated sequences.
uint64_t Random::NextBits()
{
    uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::Range(int min, int max)
{
    // Taken in 64 bits, as the distance between two ints may not fit an int. Equal ends return
    // early, without using a draw or dividing by zero.
    const int64_t width = int64_t{max} - min;
    if (width == 0)
        return min;
    // With min above max it counts downward: Range(5, 2) gives 5, 4 or 3.
    const auto step = static_cast<int64_t>(NextBits() % static_cast<uint64_t>(std::abs(width)));
    return static_cast<int>(min + (width > 0 ? step : -step));
}

float Random::Range(float min, float max)
{
    return std::lerp(min, max, Value());
}

float Random::Value()
{
    // The top 24 bits fit a float exactly, and dividing by their largest value lets 1 be reached.
    return static_cast<float>(NextBits() >> 40) / 0xFFFFFF;
}

Vec3 Random::InsideUnitSphere()
{
    const Vec3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius, so the cube root spreads points evenly: 0.125
    // gives radius 0.5, which encloses an eighth of the ball.
    return direction * std::cbrt(Value());
}

Vec3 Random::OnUnitSphere()
{
    const float z = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * PI);
    return {Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - z * z), z};
}

Quat Random::Rotation()
{
    const float share = Value();
    const float a = Range(0.f, 2 * PI);
    const float b = Range(0.f, 2 * PI);
    const float p = std::sqrt(share);
    const float q = std::sqrt(1 - share);
    // The squares of p and q add up to 1, so the quaternion has unit length.
    return {p * std::cos(a), p * std::sin(a), q * std::cos(b), q * std::sin(b)};
}

std::string Random::NewGuid()
{
    const uint64_t high = NextBits();
    const uint64_t low = NextBits();
    // The fixed 4 is the version. The top 14 bits of `low` under 0x8000 keep the fourth group
    // within 8000 to bfff, as the variant requires.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
        0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

} // namespace rummage
