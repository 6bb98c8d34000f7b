// The numbers behind an item's moves. Times are in seconds.
#pragma once

#include "level/items/Item.h"

namespace rummage::ItemTuning {

inline constexpr float SMOOTHING_FACTOR = 0.025f;
inline constexpr float SELECTED_SCALE = 1.1f;
inline constexpr float RELEASE_VELOCITY_FACTOR = 0.125f;

inline constexpr float BOUNCE_BASE = 0.5f;
inline constexpr float BONUCE_AMPLITUDE = 0.075f;
inline constexpr float BOUNCE_FREQUENCY = 4;
inline constexpr float BOUNCE_WAVELENGTH = 1.5f;

inline constexpr Vec3 EJECTION_DIRECION{0, 0.9284767f, 0.3713907f};
inline constexpr float EJECTION_ANGLE_RANGE = 80;
inline constexpr float EJECTION_SPEED = 17.5f;
inline constexpr float FLYING_SPIN = 45;
/// A thrown item may land from this time on.
inline constexpr float SHORTEST_FLIGHT = 1;

inline constexpr float SHUFFLING_DURATION_MIN = 0.75f;
inline constexpr float SHUFFLING_DURATION_MAX = 1.25f;
inline constexpr float SHUFFLE_SPEED_DEFAULT = 15;
inline constexpr int SHUFFLE_SPIN = 30;
inline constexpr float LOW_GRAVITY_FACTOR = 0.9f;

inline constexpr float COLOR_ALPHA = 0.7f;
/// How much shorter each further pull of the magnet is.
inline constexpr float INC_DURATION_TIMER = 0.13f;

inline constexpr float COLLECT_SCALE = 0.85f;
inline constexpr Quat DEFAULT_COLLECT_PHASE_1_ROTATION{0, 0, 0.8660254f, 0.5f};
inline constexpr Quat DEFAULT_COLLECT_PHASE_2_ROTATION{0.7071068f, 0.7071068f, 0, 0};

/// 0 for a state that has no fixed length.
constexpr float DurationOf(Item::State state)
{
    using enum Item::State;
    switch (state) {
    case ATTACHING_DELAY: return 0.05f;
    case ATTACHING:
    case COLLECTING_PHASE_2_GOLDEN_PEARL:
    case DISAPPEARING: return 0.25f;
    case COLLECTING_PHASE_1: return 0.3f;
    case GRABBED:
    case RELEASED: return 0.35f;
    case MAGNETICALY:
    case COLLECTING_PHASE_2: return 0.5f;
    case FLYING: return 1.5f;
    default: return 0;
    }
}

} // namespace rummage::ItemTuning
