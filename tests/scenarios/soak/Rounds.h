// The seeds that a random test runs with: a few in every test run, and many when scripts/soak sets RUMMAGE_SOAK.
// A test is named after its seed, so `RUMMAGE_SOAK=1 soak_scenarios --gtest_filter=NAME` repeats a failure.
#pragma once

#include "engine/values/Random.h"
#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace rummage {

inline bool IsLongSoak()
{
    return std::getenv("RUMMAGE_SOAK") != nullptr;
}

inline auto Seeds(int few, int many)
{
    return testing::Range(0, IsLongSoak() ? many : few);
}

class SeededTest : public testing::TestWithParam<int> {
protected:
    int seed() const { return GetParam(); }
    bool OneIn(int count) { return random.Next(count) == 0; }

    /// For steps that may honestly fail, as a level may be lost.
    static void Attempt(const std::function<void()>& steps)
    {
        try {
            steps();
        } catch (const DriverError&) {
        }
    }

    Random random{GetParam()};
};

} // namespace rummage
