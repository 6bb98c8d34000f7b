/*
 * Turns time into a height and blends the minimum and maximum by it. Height counts the time in
 * cycles, Phase folds that count according to the mode, and the type's shape turns the phase into
 * the height. Rotations and angles hand the height to Easing as a time out of 1, to share its
 * slerp and its shorter turn.
 */
#include "base/Pulse.h"

#include "base/Easing.h"

#include <cmath>

namespace rummage::Pulse {
namespace {

float Phase(float cycles, Mode mode)
{
    switch (mode) {
    case CLAMP: return Clamp01(cycles);
    case LOOP: return std::fmod(cycles, 1.f);
    // Every second cycle runs backwards: 1.25 cycles give a phase of 0.75. This shows in the
    // blips, whose peak is off the middle.
    case PING_PONG: {
        const float phase = std::fmod(cycles, 2.f);
        return phase > 1 ? 2 - phase : phase;
    }
    }
    return 0;
}

float Hump(float phase)
{
    // A cosine shifted to give 0 at phases 0 and 1, and 1 at 0.5.
    return std::cos(2 * PI * phase - PI) / 2 + 0.5f;
}

float ThereAndBack(float phase, Ease ease)
{
    return phase < 0.5f ? Eased(ease, 2 * phase) : 1 - Eased(ease, 2 * phase - 1);
}

/// 0 at the minimum, 1 at the maximum.
float Height(float currentTime, float cycleTime, Type type, Mode mode, float param)
{
    if (cycleTime == 0)
        return 0;
    const float phase = Phase(currentTime / cycleTime, mode);
    switch (type) {
    case LINEAR: return ThereAndBack(phase, Ease::LINEAR);
    case QUADRATIC: return ThereAndBack(phase, Ease::IN_OUT_QUADRATIC);
    case CUBIC: return ThereAndBack(phase, Ease::IN_OUT_CUBIC);
    case SINE: return Hump(phase);
    // Stretches the hump about its middle and cuts it off: with a param of 1, heights up to 1/3
    // become 0 and those from 2/3 become 1.
    case SINE_CLIPPED: return Clamp01((1 + 2 * param) * Hump(phase) - param);
    case BLIP_EARLY: return Hump(Eased(Ease::OUT_QUADRATIC, phase));
    case BLIP_LATE: return Hump(Eased(Ease::IN_QUADRATIC, phase));
    }
    return 0;
}

} // namespace

float Apply(float min, float max, float currentTime, float cycleTime, Type type, Mode mode, float param)
{
    return Lerp(min, max, Height(currentTime, cycleTime, type, mode, param));
}

Vec3 Apply(Vec3 min, Vec3 max, float currentTime, float cycleTime, Type type, Mode mode, float param)
{
    return Lerp(min, max, Height(currentTime, cycleTime, type, mode, param));
}

Quat Apply(Quat min, Quat max, float currentTime, float cycleTime, Type type, Mode mode, float param)
{
    return Easing::Apply(min, max, Height(currentTime, cycleTime, type, mode, param), 1);
}

Color Apply(Color min, Color max, float currentTime, float cycleTime, Type type, Mode mode, float param)
{
    return Lerp(min, max, Height(currentTime, cycleTime, type, mode, param));
}

float ApplyAngle(float min, float max, float currentTime, float cycleTime, Type type, Mode mode, float param)
{
    return Easing::ApplyAngle(min, max, Height(currentTime, cycleTime, type, mode, param), 1);
}

} // namespace rummage::Pulse
