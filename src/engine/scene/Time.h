// The engine's clocks, in seconds. Scaled time follows the time scale; unscaled time follows the frames; real time
// also counts the stretches in which the game was paused or stalled.
#pragma once

#include <chrono>
#include <cstdint>

namespace rummage::Time {

/// The scaled seconds between two fixed steps.
inline constexpr float FIXED_DELTA_TIME = 1.f / 60;

float deltaTime();
float unscaledDeltaTime();
double time();
double unscaledTime();
double realTimeSinceStartup();
int64_t frameCount();

float timeScale();
/// Takes effect from the next frame.
void setTimeScale(float scale);

/// The device's clock, in universal time.
std::chrono::system_clock::time_point deviceClock();
/// What the device's time zone adds to universal time; 0 on a simulated clock.
std::chrono::seconds utcOffset();

/// Begins a frame `seconds` after the last. The engine calls it.
void Advance(float seconds);
/// Whether a fixed step is due, taking it if so. The engine calls it.
bool TakeFixedStep();
/// Moves a simulated clock and real time on without running a frame.
void Skip(double seconds);

} // namespace rummage::Time
