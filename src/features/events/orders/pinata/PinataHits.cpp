/*
 * Cuts a candy total into a random list of taps. Build sets the breaking tap's share aside first,
 * spends the rest in weighted draws and only then slips the cracks in, so hits and lastCrack add
 * up to any total of 0 or more.
 */
#include "features/events/orders/pinata/PinataHits.h"

#include "engine/values/Checked.h"
#include "engine/values/Random.h"

#include <algorithm>
#include <numeric>

namespace rummage {
namespace {

struct HitSize {
    int min;
    int max;
};

constexpr HitSize SIZES[] = {{2, PinataHits::MAX_SMALL_CANDIES}, {6, PinataHits::MAX_MEDIUM_CANDIES},
    {16, PinataHits::MAX_LARGE_CANDIES}, {40, 50}};

/// Small, medium, large and extra large, for each pinata.
constexpr int WEIGHTS[][4] = {{75, 20, 5, 0}, {20, 50, 25, 5}, {15, 35, 35, 15}};

// Walks the weights with a draw from 1 to their sum: for pinata 1, a draw of 80 passes 75, leaves
// 5 and stops at medium. A weight of 0 cannot be chosen, as the remainder is at least 1.
const HitSize& DrawSize(const int (&weights)[4], Random& random)
{
    int remaining = random.Range(1, std::accumulate(std::begin(weights), std::end(weights), 0) + 1);
    for (size_t size = 0; size < std::size(weights); ++size) {
        if (weights[size] >= remaining)
            return SIZES[size];
        remaining -= weights[size];
    }
    return SIZES[0];
}

} // namespace

PinataHits PinataHits::Build(int candies, int pinataNum, Random& random)
{
    PinataHits taps;
    taps.lastCrack = std::max(candies, 0) / 5;
    int toCut = candies - taps.lastCrack;
    const auto& weights = AtClamped(WEIGHTS, pinataNum - 1);
    while (toCut > 0) {
        const HitSize& size = DrawSize(weights, random);
        // Capped to what is left, so the last hit can fall below its size's minimum: of 50
        // candies, 10 are set aside and the draws share exactly 40.
        const int hit = std::min(random.Range(size.min, size.max + 1), toCut);
        taps.hits.push_back(hit);
        toCut -= hit;
    }
    // A crack may land at either end too, and both exist even when there are no candies to cut.
    for (int crack = 0; crack < CRACKS_AMOUNT; ++crack) {
        const int at = random.Range(0, Count(taps.hits) + 1);
        taps.hits.insert(taps.hits.begin() + at, 0);
    }
    return taps;
}

std::string_view PinataHits::SizeOf(int candies)
{
    if (candies <= 0)
        return {};
    if (candies <= MAX_SMALL_CANDIES)
        return "Small";
    if (candies <= MAX_MEDIUM_CANDIES)
        return "Medium";
    if (candies <= MAX_LARGE_CANDIES)
        return "Large";
    return "ExtraLarge";
}

} // namespace rummage
