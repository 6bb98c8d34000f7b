// The curves that every animation driven by code follows from a start value to an end value.
// The curves themselves are the engine's, which its animation clips share.
#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"

namespace rummage::Easing {

using Type = Ease;
using enum Ease;

/// `start` up to time 0 and `end` from `totalTime` on. The back and elastic curves leave that range in between.
/// `param` scales the back overshoot, the elastic period and the bounce curvature.
float Apply(float start, float end, float currentTime, float totalTime, Type type = LINEAR, float param = 1);
Vec2 Apply(Vec2 start, Vec2 end, float currentTime, float totalTime, Type type = LINEAR, float param = 1);
Vec3 Apply(Vec3 start, Vec3 end, float currentTime, float totalTime, Type type = LINEAR, float param = 1);

/// Rotations, colours and angles never overshoot.
Quat Apply(Quat start, Quat end, float currentTime, float totalTime, Type type = LINEAR, float param = 1);
Color Apply(Color start, Color end, float currentTime, float totalTime, Type type = LINEAR, float param = 1);

/// In degrees, the shorter way round.
float ApplyAngle(float start, float end, float currentTime, float totalTime, Type type = LINEAR, float param = 1);

} // namespace rummage::Easing
