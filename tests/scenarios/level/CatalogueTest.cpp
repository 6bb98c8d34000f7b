// The built-in levels can be won: by taps, with no booster, in time. A spread of them is played, or every one when
// RUMMAGE_ALL_LEVELS is set, as `scripts/test --levels` does; that script reads the line which each win prints.
#include "level/Level.h"
#include "tests/driver/Driver.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>

namespace rummage {
namespace {

constexpr int LEVEL_COUNT = 300;
constexpr uint64_t ATTEMPTS = 3;

std::vector<int> LevelsToPlay()
{
    // Tutorials, every badge, shapes, boxes, chests, a pack's first level and the largest board.
    if (!std::getenv("RUMMAGE_ALL_LEVELS"))
        return {1, 8, 14, 21, 30, 52, 84, 115, 166, 200, 253, 290};
    std::vector<int> all(LEVEL_COUNT);
    std::iota(all.begin(), all.end(), 1);
    return all;
}

class BuiltInLevel : public testing::TestWithParam<int> { };

TEST_P(BuiltInLevel, IsWonByTaps)
{
    const int number = GetParam();
    const Json noPrizes = Json::Object({{"crownRush.enabled", false}});
    // Every attempt is a first one, so that none is eased.
    for (uint64_t attempt = 1; attempt <= ATTEMPTS; ++attempt) {
        Driver driver({.profile = PlayerAtLevel(number), .seed = attempt, .config = noPrizes});
        driver.Play();
        ASSERT_EQ(Level::current()->index() + 1, number);
        try {
            driver.Win();
            const Level& level = *Level::current();
            fmt::print("won level {} attempt {} seconds {:.0f} played {:.0f} left {:.0f}\n", number, attempt,
                level.duration(), level.stats().totalDuration, level.timeRemaining());
            return;
        } catch (const DriverError& error) {
            fmt::print("lost level {} attempt {}: {}\n", number, attempt, error.what());
        }
    }
    FAIL() << "not won in " << ATTEMPTS << " attempts";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, BuiltInLevel, testing::ValuesIn(LevelsToPlay()), testing::PrintToStringParamName());

} // namespace
} // namespace rummage
