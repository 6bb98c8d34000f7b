/*
 * Evaluates curves by repeated linear interpolation: the cubic blends two quadratics, and the
 * other two curves are first turned into Bezier control points.
 */
#include "base/Curves.h"

namespace rummage::Utils {
namespace {

Vec3 Parabola(Vec3 start, Vec3 control, Vec3 end, float t)
{
    return LerpUnclamped(LerpUnclamped(start, control, t), LerpUnclamped(control, end, t), t);
}

} // namespace

Vec3 QuadraticBezier(Vec3 p0, Vec3 p1, Vec3 p2, float t)
{
    return Parabola(p0, p1, p2, Clamp01(t));
}

Vec3 CubicBezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t)
{
    return Lerp(QuadraticBezier(p0, p1, p2, t), QuadraticBezier(p1, p2, p3, t), t);
}

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t)
{
    return CubicBezier(p1, p1 + (p2 - p0) / 6.f, p2 - (p3 - p1) / 6.f, p2, t);
}

Vec3 CurveThroughPoints(Vec3 start, Vec3 middle, Vec3 end, float t, float middleT)
{
    const float rest = 1 - middleT;
    // Solves the parabola's equation at middleT for its control point; at 0.5 that is 2 * middle -
    // (start + end) / 2.
    const Vec3 control = (middle - rest * rest * start - middleT * middleT * end) / (2 * rest * middleT);
    return Parabola(start, control, end, t);
}

} // namespace rummage::Utils
