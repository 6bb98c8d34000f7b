/*
 * Checks that the tier bar fills, pays and moves on in step with the saved progress. The bar finds
 * a full tier and calls back for payment; the callback completes the tier in the manager and
 * signals the bar to go on. This repeats until the colours left no longer fill a tier or the tenth
 * is paid.
 */
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Graphic.h"
#include "features/events/pictures/coloring/ColoringPageChallengeProgress.h"
#include "tests/features/events/pictures/coloring/ColoringFixture.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using testing::ElementsAre;

class ColoringTiersFixture : public ColoringFixture {
protected:
    void SetUp() override
    {
        ColoringFixture::SetUp();
        MakeBar();
    }

    /// The bar as the screen holds it.
    void MakeBar()
    {
        m_bar = Templates::Instantiate<ColoringPageChallengeProgress>("ColoringPageProgressBar", root());
        // Pays each full tier as the screen does, and lets the bar go on a moment later.
        m_bar->Init([this](std::function<void()> done) {
            // The saved tier is the number completed, so the one being paid is the next.
            const int tier = saved().currentTier + 1;
            m_paid.push_back(tier);
            coloring().CompleteTier(coloring().GetRewards(tier));
            // The bar waits for this call before it handles the next tier; without it the
            // animation would stop at the first payment.
            m_bar->After(0.2f, std::move(done));
        });
        m_bar->Refresh();
    }

    void Buy(int colours)
    {
        for (int i = 0; i < colours; ++i)
            coloring().BoughtColor(NextColor());
    }

    std::string Shown() const { return m_bar->Find<Text>("ProgressFillText")->text(); }

    Ref<ColoringPageChallengeProgress> m_bar;
    std::vector<int> m_paid;
};

TEST_F(ColoringTiersFixture, ABoughtColourFillsTheBarAndEachFullTierIsPaidInTurn)
{
    EXPECT_EQ(Shown(), "0/1");
    Buy(3);
    m_bar->Animate();
    RunFor(0.5f);
    // Still moving after half a second, so payment is not finished at once.
    EXPECT_TRUE(m_bar->isAnimating());
    RunFor(ColoringPageChallengeProgress::FILL_DURATION + 1);
    EXPECT_THAT(m_paid, ElementsAre(1, 2, 3));
    EXPECT_EQ(saved().currentTier, 3);
    // The first three tiers want one colour each, which uses up all three bought.
    EXPECT_EQ(saved().amountColorsBought, 0);
    EXPECT_FALSE(m_bar->isAnimating());
    EXPECT_EQ(Shown(), "0/1");
}

TEST_F(ColoringTiersFixture, ATierLeftFullByAnInterruptionIsPaidWhenTheBarRunsAgainAndTheTenthIsTheLast)
{
    // The colour was bought and the game was killed before the bar could pay for it.
    Buy(1);
    // The save now holds a bought colour with tier 0 still unpaid, and a newly made bar has to
    // find it.
    Relaunch();
    MakeBar();
    EXPECT_TRUE(m_bar->HasAnimation());
    m_bar->Animate();
    RunFor(1);
    EXPECT_THAT(m_paid, ElementsAre(1));

    saved().currentTier = 8;
    // Tiers 9 and 10 take two colours each, so 9 becomes 7 and then 5. The 5 left would fill
    // another tier if there were one, yet the bar must rest.
    saved().amountColorsBought = 9;
    m_bar->Animate();
    RunFor(2);
    // The list lives in the fixture and still begins with the tier paid before.
    EXPECT_THAT(m_paid, ElementsAre(1, 9, 10));
    EXPECT_TRUE(coloring().ReachedFinalTier());
    EXPECT_EQ(saved().amountColorsBought, 5);
    EXPECT_FALSE(m_bar->HasAnimation()) << "no tier beyond the tenth";
}

} // namespace
} // namespace rummage
