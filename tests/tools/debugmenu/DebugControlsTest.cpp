#include "app/widgets/WidgetsModule.h"
#include "app/widgets/gestures/RepeatingButton.h"
#include "engine/ui/controls/InputField.h"
#include "tests/support/UiTest.h"
#include "tools/debugmenu/controls/DebugFloatSliderControl.h"
#include "tools/debugmenu/controls/DebugIntSliderControl.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugTimeSpanControl.h"
#include "tools/debugmenu/controls/DebugValueControl.h"

namespace rummage {
namespace {

class DebugControlsTest : public UiTest {
protected:
    DebugControlsTest()
    {
        InstallWidgets();
        Build("");
    }

    Object& content() { return *root().children().back(); }
    void Press(DebugControl& row, std::string_view button)
    {
        Ref(row.Find<RepeatingButton>(button))->OnRepeated.Raise(1);
    }
};

TEST_F(DebugControlsTest, AValueRowClampsItsStepsAndTypedNumbersButNotItsPlainReset)
{
    int stored = 0;
    auto& row = DebugValueControl::Create(
        content(), "Count", [&] { return stored; }, [&](int value) { stored = value; },
        DebugValueControl::Options{.minValue = 5, .maxValue = 100});
    const struct {
        int from;
        std::string_view button;
        int to;
    } steps[] = {
        {95, "PlusTenButton", 100}, {8, "MinusTenButton", 5}, {50, "MinusOneButton", 49}, {99, "PlusOneButton", 100}};
    for (const auto& [from, button, to] : steps) {
        stored = from;
        Press(row, button);
        EXPECT_EQ(stored, to) << from << " " << button;
    }

    InputField& field = *row.Find<InputField>("InputField");
    field.setText("250");
    field.OnEndEdit.Raise(field.text());
    EXPECT_EQ(stored, 100);
    field.setText("12ab");
    field.OnEndEdit.Raise(field.text());
    EXPECT_EQ(stored, 100) << "what does not parse changes nothing";

    row.Find<Button>("ResetButton")->Click();
    EXPECT_EQ(stored, 0) << "a reset without its own action stores 0, below the minimum";
    EXPECT_EQ(field.text(), "0");
}

TEST_F(DebugControlsTest, ATimeSpanRowShowsSignedPartsAndHoldsItsRange)
{
    TimeSpan stored = -TimeSpan::FromHours(26);
    auto& row = DebugTimeSpanControl::Create(
        content(), "Offset", [&] { return stored; }, [&](TimeSpan value) { stored = value; }, {});
    const auto shown = [&] {
        return row.Find<Text>("DayText")->text() + " " + row.Find<Text>("HourText")->text() + " "
            + row.Find<Text>("MinuteText")->text();
    };
    EXPECT_EQ(shown(), "-1 d -2 h 0 m");

    stored = TimeSpan::FromDays(365);
    Press(row, "DayIncrementButton");
    EXPECT_EQ(stored, TimeSpan::FromDays(365));
    Press(row, "MinuteDecrementButton");
    EXPECT_EQ(shown(), "364 d 23 h 59 m");
}

TEST_F(DebugControlsTest, AnIntegerSliderRoundsATypedNumberToItsStepAfterTheClamp)
{
    const struct {
        int maxValue;
        const char* typed;
        int stored;
    } cases[] = {{100, "47", 50}, {100, "45", 40}, {100, "55", 60}, {95, "95", 100}, {100, "x", -1}};
    for (const auto& [maxValue, typed, expected] : cases) {
        int stored = -1;
        auto& row = DebugIntSliderControl::Create(
            content(), "Step", [&] { return std::max(stored, 0); }, [&](int value) { stored = value; },
            {0, maxValue, 10});
        InputField& field = *row.Find<InputField>("InputField");
        field.setText(typed);
        field.OnEndEdit.Raise(field.text());
        EXPECT_EQ(stored, expected) << maxValue << " " << typed;
        row.object().Destroy();
    }
}

TEST_F(DebugControlsTest, AFloatSliderShowsTheDecimalsThatItsRangeNeeds)
{
    const struct {
        float maxValue;
        const char* shown;
    } cases[] = {{1000, "12"}, {100, "12.3"}, {99, "12.35"}};
    for (const auto& [maxValue, shown] : cases) {
        auto& row = DebugFloatSliderControl::Create(
            content(), "Amount", [] { return 12.345f; }, [](float) {}, {0, maxValue});
        EXPECT_EQ(row.Find<InputField>("InputField")->text(), shown) << maxValue;
        row.object().Destroy();
    }
}

TEST_F(DebugControlsTest, ALabelLeavesItsValueTheRowThatItsTitleDoesNotTake)
{
    const std::string wide(40, 'W');
    auto& label = DebugLabelControl::Create(content(), wide, [] { return std::string("v"); });
    const float titleWidth = label.Find<Text>("Title")->preferredWidth();
    ASSERT_GT(titleWidth, DebugLabelControl::MAXIMUM_TITLE_WIDTH);
    EXPECT_EQ(label.Find<RectTransform>("Title")->size().x, DebugLabelControl::MAXIMUM_TITLE_WIDTH);
    EXPECT_EQ(label.Find<RectTransform>("Value")->size(), Vec2(100, 100));
    EXPECT_EQ(label.object().name(), wide);
}

} // namespace
} // namespace rummage
