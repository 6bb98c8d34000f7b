#include "social/profiles/PublicPlayerProfile.h"
#include "engine/values/Json.h"

#include <gtest/gtest.h>

#include <climits>

namespace rummage {
namespace {

// The server counts the levels won; the card shows the level in play, whatever the reply says.
TEST(PublicPlayerProfile, TheLevelShownIsOneAfterTheLevelsWonWithinRange)
{
    for (const auto& [won, shown] : {std::pair{41, 42}, {-5, 1}, {INT_MAX, INT_MAX}}) {
        const auto profile = PublicPlayerProfile::FromReply(7, Json::Object({{"level", won}}));
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->level, shown) << won;
    }
}

} // namespace
} // namespace rummage
