/*
 * Checks that splitting a pinata's candies over its taps loses none of them, and that a hit's
 * candy count maps to the right size name, using a fixed seed.
 */
#include "features/events/orders/pinata/PinataHits.h"
#include "engine/values/Random.h"

#include <gtest/gtest.h>

#include <numeric>

namespace rummage {
namespace {

TEST(PinataHitsTest, TheHitsAndTheBreakingTapShareTheCandiesWithTwoCracks)
{
    Random random(7);
    for (const int pinata : {1, 2, 3}) {
        for (const int candies : {0, 3, 20, 45, 380}) {
            const PinataHits taps = PinataHits::Build(candies, pinata, random);
            // Integer division rounds down: 3 candies leave 0 for the breaking tap, 45 leave 9.
            EXPECT_EQ(taps.lastCrack, candies / 5);
            EXPECT_EQ(std::accumulate(taps.hits.begin(), taps.hits.end(), 0) + taps.lastCrack, candies);
            // This holds at 0 candies too, so an empty pinata gets only its cracks.
            EXPECT_EQ(std::ranges::count(taps.hits, 0), PinataHits::CRACKS_AMOUNT);
            if (pinata == 1) {
                // Its weights never draw an extra-large hit.
                for (const int hit : taps.hits)
                    EXPECT_LE(hit, PinataHits::MAX_LARGE_CANDIES);
            }
        }
    }
}

TEST(PinataHitsTest, AHitIsSizedByItsCandies)
{
    EXPECT_EQ(PinataHits::SizeOf(0), "");
    EXPECT_EQ(PinataHits::SizeOf(4), "Small");
    EXPECT_EQ(PinataHits::SizeOf(5), "Medium");
    EXPECT_EQ(PinataHits::SizeOf(24), "Large");
    EXPECT_EQ(PinataHits::SizeOf(25), "ExtraLarge");
}

} // namespace
} // namespace rummage
