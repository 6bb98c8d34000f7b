/*
 * Checks that the saved count of rating prompts stops at the largest int while prompts go on.
 */
#include "features/services/rating/RatingFeature.h"
#include "features/services/rating/RatingManager.h"
#include "profile/Profile.h"
#include "profile/social/ProfilePrompts.h"
#include "tests/features/FeatureFixture.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace rummage {
namespace {

class RatingTest : public FeatureFixture {
protected:
    void SetUp() override
    {
        Set("rating.enabled", true);
        // No victories are asked for, so a fresh profile can be prompted.
        Set("rating.minimumVictories", 0);
        Launch();
    }

    void InstallFeatures() override { InstallRating(scene()); }
};

TEST_F(RatingTest, PromptsFromTheMostThatASaveHoldsStopAtTheLargestInt)
{
    ProfileRating& rating = Profile::instance().rating();
    rating.promptCounter = INT32_MAX - 1;
    // A prompt on each of two days of one run.
    for (int day = 0; day < 2; ++day) {
        // A day passes before each prompt. The first one brings the counter to its limit; the
        // second is still handled and must not push it over.
        m_now = m_now.AddHours(24);
        EXPECT_TRUE(RatingManager::instance().HandleRatingPrompt()) << day;
    }
    EXPECT_EQ(rating.promptCounter, INT32_MAX);
}

} // namespace
} // namespace rummage
