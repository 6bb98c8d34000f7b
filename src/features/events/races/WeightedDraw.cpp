/*
 * Picks an index with odds in proportion to its weight, using one random draw and a running sum.
 * Weights of 1 and 3 with a draw of 2.5 pass over index 0 and return 1.
 */
#include "features/events/races/WeightedDraw.h"

#include <numeric>

namespace rummage {

int DrawIndexByWeight(Random& random, std::span<const float> weights)
{
    if (weights.empty())
        return 0;
    const float draw = random.Range(0.f, std::accumulate(weights.begin(), weights.end(), 0.f));
    float sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (draw <= sum)
            return static_cast<int>(i);
    }
    return 0;
}

} // namespace rummage
