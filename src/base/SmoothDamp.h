#pragma once

namespace rummage {

/// One step of `deltaTime` toward `target` on a critically damped spring that gets there in about `smoothTime`
/// seconds, never past it. The caller keeps `velocity` between frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

} // namespace rummage
