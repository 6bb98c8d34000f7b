/*
 * Samples easing curves and pulses at times whose values are known, including times outside the
 * curve or cycle.
 */
#include "base/Easing.h"
#include "base/Pulse.h"

#include <gtest/gtest.h>

namespace rummage {

TEST(Easing, EveryCurveHoldsItsEnds)
{
    // Relies on LINEAR being the last member. A time of -1 is held at the start value, and a
    // duration of 0 gives the end value.
    for (int number = 0; number <= int(Easing::LINEAR); ++number) {
        const auto type = Easing::Type(number);
        EXPECT_EQ(Easing::Apply(3, 7, -1, 2, type), 3);
        EXPECT_EQ(Easing::Apply(3, 7, 2, 2, type), 7);
        EXPECT_EQ(Easing::Apply(3, 7, 0, 0, type), 7);
    }
}

TEST(Easing, CurvesPassThroughKnownPoints)
{
    using enum Ease;
    const std::tuple<Ease, float, float> points[]{{OUT_QUADRATIC, 0.5, 0.75}, {IN_QUADRATIC, 0.5, 0.25},
        {IN_OUT_CUBIC, 0.75, 0.9375}, {OUT_SINE, 0.5, 0.70711}, {OUT_EXPONENTIAL, 0.2, 0.75}, {IN_CIRCULAR, 0.6, 0.2},
        {OUT_ELASTIC, 0.15, 1.35355}, {IN_OUT_ELASTIC, 0.6125, 1.10511}, {IN_BACK, 0.2, -0.04645},
        {IN_OUT_BACK, 0.25, -0.09968}, {OUT_BOUNCE, 1.5 / 2.75, 0.75}, {IN_OUT_BOUNCE, 0.75, 0.88281}};
    // The time is scaled to a duration of 4, so a curve that ignored its duration would fail.
    for (const auto& [type, time, value] : points)
        EXPECT_NEAR(Easing::Apply(0, 1, time * 4, 4, type), value, 1e-4) << int(type);
}

TEST(Easing, AnglesTurnTheShorterWay)
{
    // From 350 to 10 is 20 degrees forward, so halfway is 360, not wrapped to 0. An exact half
    // turn goes upwards: 180 to 270.
    EXPECT_FLOAT_EQ(Easing::ApplyAngle(350, 10, 0.5, 1), 360);
    EXPECT_FLOAT_EQ(Easing::ApplyAngle(10, 350, 0.5, 1), 0);
    EXPECT_FLOAT_EQ(Easing::ApplyAngle(180, 0, 0.5, 1), 270);
}

TEST(Pulse, RisesAndFallsOnceInEachCycle)
{
    using namespace Pulse;
    EXPECT_NEAR(Apply(1, 3, 0.5, 1), 3, 1e-5);
    EXPECT_NEAR(Apply(1, 3, 7.5, 1), 1, 1e-5);
    EXPECT_NEAR(Apply(0, 1, 1 - std::sqrt(0.5f), 1, BLIP_EARLY), 1, 1e-5);
    EXPECT_EQ(Apply(0, 1, 0.4, 1, SINE_CLIPPED), 1);
    // At 1.25 cycles LOOP starts over at 0.25, whereas PING_PONG runs backwards from 1 to 0.75.
    EXPECT_FLOAT_EQ(Apply(0, 1, 1.25, 1, BLIP_LATE, LOOP), Apply(0, 1, 0.25, 1, BLIP_LATE));
    EXPECT_FLOAT_EQ(Apply(0, 1, 1.25, 1, BLIP_LATE, PING_PONG), Apply(0, 1, 0.75, 1, BLIP_LATE));
}

} // namespace rummage
