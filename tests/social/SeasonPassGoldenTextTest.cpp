/*
 * Checks how a name label gains and loses a golden copy, and when the local player counts as
 * golden. The first test dresses one label, steps a frame, and compares the copy, the mask and the
 * label, then takes the gold away again. The second needs no label: it changes what the premium
 * pass slot answers.
 */
#include "social/SeasonPassGoldenText.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/templates/Components.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "social/SocialHooks.h"
#include "tests/support/UiTest.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

class SeasonPassGoldenTextTest : public UiTest {
protected:
    void SetUp() override
    {
        Components::Register<SeasonPassGoldenText>();
        Build(R"(<Row><Text name="Name" text="Ann" fontSize="40" textAlign="left" size="400 60"/></Row>)");
    }

    Text& label() { return The<Text>("Name"); }
    Object* copy() { return At("Name").Find("GoldenName"); }
};

TEST_F(SeasonPassGoldenTextTest, AGoldenCopyCoversTheLabelUntilTheNameTurnsPlain)
{
    SeasonPassGoldenText::Dress(label(), "Bea", true);
    // This call passes no name, and the copy must still read Bea afterwards.
    SeasonPassGoldenText::Dress(label(), true);
    Step();
    ASSERT_TRUE(copy());
    EXPECT_EQ(At("Name").children().size(), 1u) << "dressing twice makes one copy";
    EXPECT_EQ(copy()->Get<Text>()->text(), "Bea");
    EXPECT_FALSE(label().isComponentEnabled());
    EXPECT_EQ(Edges("Name"), Edges("Name/GoldenName"));
    EXPECT_GT(std::abs(copy()->Get<Text>()->preferredWidth() - label().preferredWidth()), 1)
        << "the golden name has a face of its own";
    const Rect row = At("Name").Get<RectTransform>()->worldRect();
    const Vec2 middle = (row.min + row.max) / 2.0f;
    const Mask* mask = At("Name").Get<Mask>();
    ASSERT_TRUE(mask && mask->isLive());
    // The two points bound the mask sideways: it reaches at least 45 past the left end and stops
    // short of 55 past the right one.
    EXPECT_TRUE(mask->Covers({row.min.x - 45, middle.y})) << "the glow may reach past the left end";
    EXPECT_FALSE(mask->Covers({row.max.x + 55, middle.y}));
    EXPECT_FALSE(mask->Covers({middle.x, row.max.y + 5})) << "but not above the row";

    // No frame is stepped before the next two checks, so the new name must reach both texts within
    // the call itself.
    auto& golden = SeasonPassGoldenText::Dress(label(), "Cy", true);
    EXPECT_EQ(copy()->Get<Text>()->text(), "Cy");
    EXPECT_EQ(label().text(), "Cy") << "the plain label keeps the name for the layout";

    golden.setGolden(false);
    Step();
    EXPECT_FALSE(copy());
    // The pointer was taken while the name was golden, so the mask has to stay on the object and
    // only go dead.
    EXPECT_FALSE(mask->isLive()) << "a plain name is not cut";
    EXPECT_TRUE(label().isComponentEnabled());
    EXPECT_EQ(label().text(), "Cy");
}

TEST_F(SeasonPassGoldenTextTest, TheLocalPlayerIsGoldenOnlyWhileTheSlotSaysSo)
{
    EXPECT_FALSE(SeasonPassGoldenText::IsLocalPlayerGolden()) << "empty, nobody is";
    bool owns = true;
    // The slot keeps a function that reads the flag by reference, so the changed flag must show in
    // the next answer without filling the slot again.
    SocialHooks::premiumPass.Fill("seasonPass", [&owns] { return owns; });
    EXPECT_TRUE(SeasonPassGoldenText::IsLocalPlayerGolden());
    owns = false;
    EXPECT_FALSE(SeasonPassGoldenText::IsLocalPlayerGolden());
}

} // namespace
} // namespace rummage
