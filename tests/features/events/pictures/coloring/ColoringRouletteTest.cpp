/*
 * Takes the colour choice overlay through its states with lists of different lengths. Many colours
 * spin a roulette before two are offered, two are offered at once, and a single one is awarded
 * without a choice. The tests move on by running the animation clip that belongs to each state,
 * and the closing event reports which colour was given. Init and the subscription come before
 * Restart.
 */
#include "engine/animation/Animator.h"
#include "engine/templates/Templates.h"
#include "features/events/pictures/coloring/ColoringPageChooseColorOverlay.h"
#include "features/events/pictures/coloring/ColoringPageColorElement.h"
#include "tests/features/events/pictures/coloring/ColoringFixture.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using State = ColoringPageChooseColorOverlay::State;

// Collects the id of each colour the overlay reports on closing, so a test can see both which one
// was given and how often.
class ColoringRouletteFixture : public ColoringFixture {
protected:
    void SetUp() override
    {
        ColoringFixture::SetUp();
        m_overlay = Templates::Instantiate<ColoringPageChooseColorOverlay>("ColoringPageChooseColorOverlay", root());
        m_overlay->Init();
        m_overlay->OnOverlayClosing.Subscribe(
            m_overlay.get(), [this](const Manager::ColorsDetails& color) { m_picked.push_back(color.id); });
    }

    std::vector<Manager::ColorsDetails> Colors(std::initializer_list<int> ids) const
    {
        std::vector<Manager::ColorsDetails> colors;
        for (const int id : ids)
            colors.push_back(*coloring().properties()->FindColor(id));
        return colors;
    }

    /// Runs the overlay's clip to its end.
    void Play(const ColoringPageChooseColorOverlay& overlay, std::string_view clip)
    {
        // The extra tenth of a second carries the run past the clip's last frame, where the state
        // changes.
        RunFor(overlay.object().Get<Animator>()->LengthOf(clip) + 0.1f);
    }

    Ref<ColoringPageChooseColorOverlay> m_overlay;
    std::vector<int> m_picked;
};

TEST_F(ColoringRouletteFixture, TwoOfManyAreOfferedAndOnlyOnePickCountsOnceTheRouletteStops)
{
    m_overlay->Restart(Colors({1, 2, 3, 4, 5}));
    EXPECT_EQ(m_overlay->state(), State::SpinningRoulette);
    EXPECT_NE(m_overlay->leftColor().id, m_overlay->rightColor().id);
    // A tap during the spin must neither choose nor be remembered for later.
    m_overlay->Pick(false);
    EXPECT_EQ(m_overlay->state(), State::SpinningRoulette) << "a tap while it spins";
    Step();
    EXPECT_EQ(m_overlay->state(), State::SpinningRoulette) << "until its spin reaches the pick";
    Play(*m_overlay, "In01");
    ASSERT_EQ(m_overlay->state(), State::Stopped);
    // Read only now that the roulette has stopped, and kept because the overlay closes before the
    // comparison.
    const int right = m_overlay->rightColor().id;
    m_overlay->Pick(false);
    // The second tap, on the other side, must not replace the first: the report below holds just
    // the right colour, once.
    m_overlay->Pick(true);
    Step();
    EXPECT_EQ(m_overlay->state(), State::Rewarding);
    Play(*m_overlay, "Open02");
    EXPECT_EQ(m_overlay->state(), State::Closing);
    EXPECT_THAT(m_picked, testing::ElementsAre(right));
    EXPECT_FALSE(m_overlay->isActive());
}

TEST_F(ColoringRouletteFixture, TwoColoursStandStillAndALastOneIsGivenWithoutATap)
{
    m_overlay->Restart(Colors({6, 7}));
    EXPECT_EQ(m_overlay->state(), State::StaticRoulette);
    EXPECT_NE(m_overlay->leftColor().id, m_overlay->rightColor().id);

    // A second overlay with its own list, so the still open choice above cannot mix into the
    // result.
    const Ref<ColoringPageChooseColorOverlay> last
        = Templates::Instantiate<ColoringPageChooseColorOverlay>("ColoringPageChooseColorOverlay", root());
    last->Init();
    std::vector<int> picked;
    last->OnOverlayClosing.Subscribe(
        last.get(), [&](const Manager::ColorsDetails& color) { picked.push_back(color.id); });
    last->Restart(Colors({8}));
    // Goes straight to Rewarding, skipping both the roulette and the wait for a tap.
    EXPECT_EQ(last->state(), State::Rewarding);
    Play(*last, "Open01");
    EXPECT_THAT(picked, testing::ElementsAre(8));
}

} // namespace
} // namespace rummage
