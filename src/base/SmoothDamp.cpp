/*
 * Approximates the exponential decay of a critically damped spring with a polynomial under one
 * division, and comes to rest on the target when a step would cross it.
 */
#include "base/SmoothDamp.h"

#include <algorithm>

namespace rummage {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float pull = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * pull) * decay;
    const float next = target + (change + pull) * decay;
    // Going from 0 to 10, a `next` of 10.2 fails this test, so the step ends on 10 with no
    // velocity.
    if ((target > current) != (next > target))
        return next;
    velocity = 0;
    return target;
}

} // namespace rummage
