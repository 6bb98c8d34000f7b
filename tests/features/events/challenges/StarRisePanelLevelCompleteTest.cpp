/*
 * Shows the star bar of the level-complete screen for several star totals and checks where its
 * animation stops. The event is started in SetUp, and each case writes the total after the win,
 * creates a fresh panel, runs the animation and removes the panel again.
 */
#include "features/events/challenges/starrise/StarRisePanelLevelComplete.h"
#include "engine/templates/Templates.h"
#include "features/events/challenges/starrise/StarRiseManager.h"
#include "profile/events/ProfileChallenges.h"
#include "tests/features/events/challenges/ChallengeFixture.h"

namespace rummage {
namespace {

class StarRisePanelLevelCompleteTest : public ChallengeFixture {
protected:
    void SetUp() override
    {
        Set("starRise.enabled", true);
        Set("starRise.unlockLevel", 0);
        Set("starRise.minimumLevelRegular", -1);
        Set("starRise.milestones.tiersRewards", Json::Array({"a", "b", "c"}));
        // The goals lie at 10, 20 and 30 stars.
        for (int i = 0; i < 3; ++i)
            Set(fmt::format("starRise.milestones.tiersTarget.{}", i), 10 * (i + 1));
        ChallengeFixture::SetUp();
        ASSERT_TRUE(StarRiseManager::instance().HandleStartEventPopup());
    }
};

TEST_F(StarRisePanelLevelCompleteTest, TheBarFillsGoalByGoalAndTheBadgeMovesOn)
{
    // Three stars at the second win in a row add 6, so 25 comes from 19 and crosses the goal at
    // 20, ending halfway to 30. A total of 17 comes from 11 and ends at 0.7 of the way from 10 to
    // 20.
    const struct {
        int starsNow;
        float fill;
    } cases[] = {
        {25, 0.5f * StarRisePanelLevelComplete::LAST_GOAL_MAX_FILL}, // past a goal, into the last milestone
        {20, StarRisePanelLevelComplete::GOAL_1_MAX_FILL},           // exactly onto a goal: no second fill
        {17, 0.7f * StarRisePanelLevelComplete::GOAL_1_MAX_FILL},    // within one milestone
        {35, 1},                                                     // beyond the top
    };
    for (const auto& c : cases) {
        Profile::instance().starRise().currentStars = c.starsNow;
        level->stats().starsAwarded = 3;
        Profile::instance().starRise().winsCounter = 2;
        const auto row = Templates::Instantiate<StarRisePanelLevelComplete>("StarRisePanelLevelComplete", root());
        row->Show(*level, "1:00");
        Step();
        row->StartAnimation();
        RunFor(4);
        EXPECT_NEAR(row->fill(), c.fill, 0.001) << c.starsNow;
        // Two wins are counted, so the badge moves on to x3.
        EXPECT_TRUE(row->Find("MultiplierContainer03")->isActive()) << "the next win's multiplier";
        row->object().Destroy();
        Step();
    }
}

} // namespace
} // namespace rummage
