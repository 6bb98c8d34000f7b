/*
 * Checks the rows of the debug menu by building each one on a bare screen, with a getter and a
 * setter over a local variable in place of a real setting. A test changes the row through its
 * child controls, found by name, and then compares the variable with what the setter should have
 * stored. Events are mostly raised directly on the controls, so no pointer or keyboard input is
 * simulated. Where a result depends on layout or movement, the test has to step frames before it
 * looks.
 */
#include "app/widgets/WidgetsModule.h"
#include "app/widgets/gestures/LongPressDetector.h"
#include "app/widgets/gestures/RepeatingButton.h"
#include "engine/Application.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Components.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "platform/Vibrator.h"
#include "segmentation/SegmentationManager.h"
#include "tests/support/UiTest.h"
#include "tools/debugmenu/controls/DebugColorControl.h"
#include "tools/debugmenu/controls/DebugFloatSliderControl.h"
#include "tools/debugmenu/controls/DebugIntSliderControl.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugRadioButtonsControl.h"
#include "tools/debugmenu/controls/DebugRangeSliderControl.h"
#include "tools/debugmenu/controls/DebugTimeSpanControl.h"
#include "tools/debugmenu/controls/DebugToggleGroupControl.h"
#include "tools/debugmenu/controls/DebugValueControl.h"
#include "tools/debugmenu/controls/MinMaxSlider.h"

namespace rummage {
namespace {

// Each test gets a fresh screen from the constructor, so rows and stored values do not carry over
// from one test to the next.
class DebugControlsTest : public UiTest {
protected:
    DebugControlsTest()
    {
        // The widgets and MinMaxSlider are made known before anything is built, so that the rows
        // created later can find their component types.
        InstallWidgets();
        Components::Register<MinMaxSlider>();
        Build("");
    }

    // Looked up at each call as the last child of the root, so anything added to the root after it
    // would take its place.
    Object& content() { return *root().children().back(); }
    void Press(DebugControl& row, std::string_view button)
    {
        // Raises the repeat event once, as a single step, without the timing of a held button.
        Ref(row.Find<RepeatingButton>(button))->OnRepeated.Raise(1);
    }
    // Ends the edit by hand, since setting the text alone does not stand for the player leaving
    // the field. The event carries the field's own text and not the argument, so the row receives
    // what the field really holds.
    static void Type(DebugControl& row, std::string_view field, const std::string& text)
    {
        InputField& input = *Ref(row.Find<InputField>(field));
        input.setText(text);
        input.OnEndEdit.Raise(input.text());
    }

    static const DebugChoiceControl::Choices ABC;
};

// Labels and values pair up by position: choosing "B" stores 20.
const DebugChoiceControl::Choices DebugControlsTest::ABC{{"A", "B", "C"}, {10, 20, 30}};

TEST_F(DebugControlsTest, EachChangeInAToggleGroupStoresOneValueAndTheChosenOptionCannotBeSwitchedOff)
{
    int stored = 10;
    std::vector<int> calls;
    auto& group = DebugToggleGroupControl::Create(
        content(), ABC, [&] { return stored; },
        [&](int value) {
            calls.push_back(value);
            stored = value;
        },
        true, true);
    // Finds the toggle anew at each call, so it reads the present state of the option.
    const auto isOn = [&](std::string_view option) { return Ref(group.Find<Toggle>(option))->isOn(); };
    EXPECT_TRUE(isOn("A"));
    EXPECT_FALSE(isOn("B"));

    // Turning B on also turns A off. Both toggles change, yet the setter must run once, with 20
    // and not with A's 10.
    group.Find<Toggle>("B")->Click();
    EXPECT_EQ(calls, std::vector{20}) << "one call, not one for the option turned off as well";
    EXPECT_FALSE(isOn("A"));
    // A second click would turn B off and leave nothing chosen; the group keeps it on and stores
    // 20 again, hence two equal calls.
    group.Find<Toggle>("B")->Click();
    EXPECT_EQ(calls, (std::vector{20, 20})) << "switched off, the chosen option is stored once more";
    EXPECT_TRUE(isOn("B"));

    // The first and last options round the card's ends; lists that do not pair up give no options.
    EXPECT_TRUE(group.Find("A/BackgroundTopRound")->isActive());
    EXPECT_FALSE(group.Find("B/BackgroundTopRound")->isActive());
    EXPECT_TRUE(group.Find("C/BackgroundBottomRound")->isActive());
    // Two labels against one value: the group shows neither, instead of reading past the end of
    // the values.
    group.SetContent({{"X", "Y"}, {1}});
    Step();
    EXPECT_FALSE(group.Find("X"));
}

TEST_F(DebugControlsTest, RadioButtonsMarkTheChosenOneAsNotTappableAndGlideToIt)
{
    int stored = 20;
    auto& radio = DebugRadioButtonsControl::Create(
        content(), "Sort By", ABC, [&] { return stored; }, [&](int value) { stored = value; });
    // The marker's place is compared with that of its option, so the row needs its frames for
    // layout first. The stored 20 puts it on B.
    Step(2);
    Object& selection = *radio.Find("Selection");
    EXPECT_TRUE(selection.isActive());
    EXPECT_FLOAT_EQ(selection.position().x, radio.Find("B")->position().x);
    // The chosen option cannot be tapped, and choosing C must make B tappable again, so the two
    // states move together.
    EXPECT_FALSE(radio.Find<Button>("B")->isInteractable());

    radio.Find<Button>("C")->Click();
    EXPECT_EQ(stored, 30);
    EXPECT_TRUE(radio.Find<Button>("B")->isInteractable());
    // After a single frame the marker must still be to the left of C. The 30 frames that follow
    // let it arrive, and half a unit is allowed because a glide may only come close.
    Step();
    EXPECT_LT(selection.position().x, radio.Find("C")->position().x) << "it moves over some frames";
    Step(30);
    EXPECT_NEAR(selection.position().x, radio.Find("C")->position().x, 0.5f);
}

TEST_F(DebugControlsTest, ARangeKeepsEachTypedEndBetweenItsLimitAndTheOtherEnd)
{
    std::pair<int, int> stored{20, 60};
    auto& row = DebugRangeSliderControl::Create(
        content(), "Levels", [&] { return stored; }, [&](std::pair<int, int> range) { stored = range; }, 0, 100);
    // The cases run in order on one stored range, each from what the last one left. From {20, 60},
    // a minimum of 80 stops at the other end, 60; -5 then stops at the limit 0, and a maximum of
    // 500 at 100. "ten" leaves {0, 100} as it was.
    const struct {
        const char* field;
        const char* typed;
        std::pair<int, int> range;
    } cases[] = {{"InputFieldMin", "80", {60, 60}}, {"InputFieldMin", "-5", {0, 60}},
        {"InputFieldMax", "500", {0, 100}}, {"InputFieldMax", "ten", {0, 100}}};
    for (const auto& [field, typed, range] : cases) {
        Type(row, field, typed);
        EXPECT_EQ(stored, range) << field << " " << typed;
    }
    // The last case left "ten" in the field, and only a refresh writes the stored 100 back over
    // it.
    row.Refresh();
    EXPECT_EQ(row.Find<InputField>("InputFieldMax")->text(), "100") << "the typed text stays until the next display";
}

TEST_F(DebugControlsTest, AColourRowStoresItsChannelsOpaqueAndClampsATypedOne)
{
    // The alpha of 128 is there to be lost: the first change to a channel stores the colour with
    // an alpha of 255, along with the green and blue that were not touched.
    DebugColorControl::Rgba32 stored{10, 20, 30, 128};
    auto& row = DebugColorControl::Create(
        content(), "Tint", [&] { return stored; }, [&](DebugColorControl::Rgba32 color) { stored = color; });
    EXPECT_EQ(row.Find<InputField>("GreenInputField")->text(), "20");
    Type(row, "RedInputField", "300");
    EXPECT_EQ(stored, (DebugColorControl::Rgba32{255, 20, 30, 255}));
    Type(row, "BlueInputField", "");
    EXPECT_EQ(stored.blue, 30) << "what does not parse changes nothing";
    // The slider gives fractions while a channel is a whole number. 99.5 must come out as 100,
    // which cutting off the fraction would make 99.
    row.Find<Slider>("GreenSlider")->setValue(99.5f);
    EXPECT_EQ(stored.green, 100);
}

// Compared as unsigned, a negative enumerator sorts after the positive ones. The positions asked
// for below count in that order, so a new enumerator in front of one of them shifts it.
TEST_F(DebugControlsTest, EnumerationOptionsAreLabelledFromTheirNamesAndOrderedAsUnsigned)
{
    using Choice = DebugChoiceControl;
    EXPECT_EQ(Choice::EnumChoices<UserPredictionPayer>(Choice::TitleCaseWords).texts,
        (std::vector<std::string>{"No", "Yes", "Unknown"}));
    EXPECT_EQ(Choice::EnumChoices<SkillSegment>(Choice::TitleCaseWords).texts.at(7), "Group 1 A");
    EXPECT_EQ(Choice::EnumChoices<SourceSegment>(Choice::CapitalsOrTitleCase).texts.at(1), "CPI");
    const auto haptics = Choice::EnumChoices<EHapticType>(Choice::CapitalsOrTitleCase);
    EXPECT_EQ(haptics.texts.at(4), "Failuer");
    EXPECT_EQ(haptics.texts.at(5), "Light_Impact");
    // The data holds the enumerator's number, which is what the setter receives; here it equals
    // the position.
    EXPECT_EQ(haptics.data.at(5), 5);
}

TEST_F(DebugControlsTest, AValueRowClampsItsStepsAndTypedNumbersButNotItsPlainReset)
{
    int stored = 0;
    auto& row = DebugValueControl::Create(
        content(), "Count", [&] { return stored; }, [&](int value) { stored = value; },
        DebugValueControl::Options{.minValue = 5, .maxValue = 100});
    // 95 + 10 is cut to 100 and 8 - 10 is raised to 5, while 50 - 1 and 99 + 1 stay within the
    // range and are stored as they are.
    const struct {
        int from;
        std::string_view button;
        int to;
    } steps[] = {
        {95, "PlusTenButton", 100}, {8, "MinusTenButton", 5}, {50, "MinusOneButton", 49}, {99, "PlusOneButton", 100}};
    for (const auto& [from, button, to] : steps) {
        // The variable is changed without telling the row, so a press has to start from the
        // getter's value and not from the number shown last.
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
    // 26 hours back is one day and two hours, and each part that is not zero carries the sign, so
    // no part can be read as positive.
    TimeSpan stored = -TimeSpan::FromHours(26);
    auto& row = DebugTimeSpanControl::Create(
        content(), "Offset", [&] { return stored; }, [&](TimeSpan value) { stored = value; }, {});
    const auto shown = [&] {
        return row.Find<Text>("DayText")->text() + " " + row.Find<Text>("HourText")->text() + " "
            + row.Find<Text>("MinuteText")->text();
    };
    EXPECT_EQ(shown(), "-1 d -2 h 0 m");

    // 365 days is the top of the default range, so one more day changes nothing. A minute less
    // borrows through hours and days: 364 d 23 h 59 m.
    stored = TimeSpan::FromDays(365);
    Press(row, "DayIncrementButton");
    EXPECT_EQ(stored, TimeSpan::FromDays(365));
    Press(row, "MinuteDecrementButton");
    EXPECT_EQ(shown(), "364 d 23 h 59 m");
}

TEST_F(DebugControlsTest, AnIntegerSliderRoundsATypedNumberToItsStepAfterTheClamp)
{
    // With a step of 10, ties go to the even multiple: 45 is 4.5 steps and gives 40, 55 is 5.5
    // steps and gives 60. The clamp comes first, so with a maximum of 95 a typed 95 passes it and
    // is then rounded to 100, above the maximum.
    const struct {
        int maxValue;
        const char* typed;
        int stored;
    } cases[] = {{100, "47", 50}, {100, "45", 40}, {100, "55", 60}, {95, "95", 100}, {100, "x", -1}};
    for (const auto& [maxValue, typed, expected] : cases) {
        // -1 marks that the setter was never called, as "x" must leave it. The getter hides the
        // mark as 0 to keep the row's own value in range.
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
    // 99 and 100 stand on either side of the change from two decimals to one, and 1000 shows none.
    // The float nearest to 12.345 lies slightly above it, so two decimals round up to 12.35.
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
    // The checks of the limit mean something only if the title would naturally be wider than it,
    // so the test stops here if a font makes it narrower.
    ASSERT_GT(label.Find<Text>("Title")->WidthOf(wide), DebugLabelControl::MAXIMUM_TITLE_WIDTH);
    // No frame has run since the row was created, so this is the value's size before layout.
    EXPECT_EQ(label.Find<RectTransform>("Value")->size(), Vec2(100, 100));
    EXPECT_EQ(label.object().name(), wide);

    // A fixed value never grows, so a long title beside a short one takes the room that it leaves.
    auto& fixed = DebugLabelControl::Create(content(), wide, {.text = "-"});
    const float fixedValueWidth = fixed.Find<Text>("Value")->WidthOf("-");

    // A row of nothing but a long title may take the content's whole width, and a long press copies all of it.
    const std::string wider(400, 'W');
    auto& alone = DebugLabelControl::Create(content(), wider, {.style = DebugLabelControl::Style::CAPTION});
    // One step lays out all three rows; the widths read below are those of the finished layout.
    Step();
    const auto laidOut = [](DebugLabelControl& row) { return row.Find<RectTransform>("Title")->size().x; };
    EXPECT_LE(laidOut(label), DebugLabelControl::MAXIMUM_TITLE_WIDTH) << "held to its limit once the row is laid out";
    EXPECT_GT(laidOut(fixed), DebugLabelControl::MAXIMUM_TITLE_WIDTH);
    // Title, gap and value together must fit the row, so the title may pass its usual limit only
    // by the room that the short value leaves.
    EXPECT_LE(
        laidOut(fixed) + DebugLabelControl::TITLE_VALUE_SPACING + fixedValueWidth, DebugLabelControl::CONTENT_WIDTH);
    EXPECT_NEAR(fixed.Find<RectTransform>("Value")->size().x, fixedValueWidth, 0.01f)
        << "the value keeps its own width";
    EXPECT_LE(laidOut(alone), DebugLabelControl::CONTENT_WIDTH);
    EXPECT_GT(laidOut(alone), DebugLabelControl::MAXIMUM_TITLE_WIDTH);
    // The title is cut on screen, but the copy must be the whole text of 400 letters and not the
    // shortened one with its ellipsis.
    EXPECT_TRUE(alone.Find<Text>("Title")->text().ends_with("…"));
    EXPECT_FALSE(alone.Find("Value")->isActive());
    alone.object().Get<LongPressDetector>()->OnLongPress.Raise();
    EXPECT_EQ(Application::clipboard(), wider);
}

} // namespace
} // namespace rummage
