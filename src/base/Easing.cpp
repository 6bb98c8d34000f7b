/*
 * Turns elapsed time into an eased fraction and blends the two ends by it. Between settles both
 * ends and leaves the fraction unclamped for numbers and vectors. Rotations, colours and angles go
 * through Fraction, which runs Between over 0 to 1 and clamps the result.
 */
#include "base/Easing.h"

#include <cmath>

namespace rummage::Easing {
namespace {

template <class T>
T Between(T start, T end, float currentTime, float totalTime, Type type, float param)
{
    // Tested first, so a zero duration gives the end even at time 0 and never reaches the
    // division.
    if (totalTime == 0)
        return end;
    if (currentTime <= 0)
        return start;
    if (currentTime >= totalTime)
        return end;
    return LerpUnclamped(start, end, Eased(type, currentTime / totalTime, param));
}

float Fraction(float currentTime, float totalTime, Type type, float param)
{
    return Clamp01(Between(0.f, 1.f, currentTime, totalTime, type, param));
}

} // namespace

float Apply(float start, float end, float currentTime, float totalTime, Type type, float param)
{
    return Between(start, end, currentTime, totalTime, type, param);
}

Vec2 Apply(Vec2 start, Vec2 end, float currentTime, float totalTime, Type type, float param)
{
    return Between(start, end, currentTime, totalTime, type, param);
}

Vec3 Apply(Vec3 start, Vec3 end, float currentTime, float totalTime, Type type, float param)
{
    return Between(start, end, currentTime, totalTime, type, param);
}

Quat Apply(Quat start, Quat end, float currentTime, float totalTime, Type type, float param)
{
    return glm::slerp(start, end, Fraction(currentTime, totalTime, type, param));
}

Color Apply(Color start, Color end, float currentTime, float totalTime, Type type, float param)
{
    return Lerp(start, end, Fraction(currentTime, totalTime, type, param));
}

float ApplyAngle(float start, float end, float currentTime, float totalTime, Type type, float param)
{
    float turn = end - start;
    // Brings the turn into 0 to 360: from 350 to 10, -340 becomes 20. From 10 to 350, 340 then
    // becomes -20.
    turn -= 360 * std::floor(turn / 360);
    if (turn > 180)
        turn -= 360;
    return start + turn * Fraction(currentTime, totalTime, type, param);
}

} // namespace rummage::Easing
