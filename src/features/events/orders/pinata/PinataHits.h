// How the candies of one break are cut into taps: hits of four sizes drawn by the pinata's weights, two cracking hits
// of no candies among them, and a breaking tap that releases the last fifth.
#pragma once

#include <string_view>
#include <vector>

namespace rummage {

class Random;

struct PinataHits {
    /// Candies of each tap before the breaking one; 0 for a crack.
    std::vector<int> hits;
    /// The breaking tap's candies.
    int lastCrack = 0;

    static constexpr int CRACKS_AMOUNT = 2;
    static constexpr int MAX_SMALL_CANDIES = 4;
    static constexpr int MAX_MEDIUM_CANDIES = 10;
    static constexpr int MAX_LARGE_CANDIES = 24;

    /// The taps of `candies` for pinata `pinataNum` (1 to 3).
    static PinataHits Build(int candies, int pinataNum, Random& random);
    /// "Small", "Medium", "Large" or "ExtraLarge"; empty for a crack.
    static std::string_view SizeOf(int candies);
};

} // namespace rummage
