// Values that go from a minimum to a maximum and back once in each cycle.
#pragma once

#include "engine/core/Math.h"

namespace rummage::Pulse {

enum class Type {
    LINEAR,
    QUADRATIC,
    CUBIC,
    SINE,
    SINE_CLIPPED, ///< Flat tops and bottoms, wider as `param` grows.
    BLIP_EARLY,   ///< Peaks before the middle of the cycle.
    BLIP_LATE,
};

enum class Mode {
    CLAMP, ///< One cycle, then held at the minimum.
    LOOP,
    PING_PONG,
};

using enum Type;
using enum Mode;

float Apply(
    float min, float max, float currentTime, float cycleTime, Type type = SINE, Mode mode = CLAMP, float param = 1);
Vec3 Apply(
    Vec3 min, Vec3 max, float currentTime, float cycleTime, Type type = LINEAR, Mode mode = CLAMP, float param = 1);
Quat Apply(
    Quat min, Quat max, float currentTime, float cycleTime, Type type = LINEAR, Mode mode = CLAMP, float param = 1);
Color Apply(
    Color min, Color max, float currentTime, float cycleTime, Type type = LINEAR, Mode mode = CLAMP, float param = 1);

/// In degrees, the shorter way round.
float ApplyAngle(
    float min, float max, float currentTime, float cycleTime, Type type = LINEAR, Mode mode = CLAMP, float param = 1);

} // namespace rummage::Pulse
