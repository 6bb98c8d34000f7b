// Points on smooth curves, for `t` from 0 to 1.
#pragma once

#include "engine/core/Math.h"

namespace rummage::Utils {

Vec3 QuadraticBezier(Vec3 p0, Vec3 p1, Vec3 p2, float t);
Vec3 CubicBezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
/// Runs from `p1` to `p2`.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
/// The parabola that meets `middle` at `middleT`, strictly between 0 and 1. It alone goes on outside 0 to 1.
Vec3 CurveThroughPoints(Vec3 start, Vec3 middle, Vec3 end, float t, float middleT = 0.5f);

} // namespace rummage::Utils
