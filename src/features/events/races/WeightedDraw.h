// The weighted pick of the races' bots, on the generator that makes them repeat (Utils' takes the shared one).
#pragma once

#include "engine/values/Random.h"

#include <span>

namespace rummage {

/// The first index at which the running sum of `weights` reaches a draw between 0 and their total, both ends
/// included; 0 when none does or the list is empty.
int DrawIndexByWeight(Random& random, std::span<const float> weights);

} // namespace rummage
