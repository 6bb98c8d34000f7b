/*
 * Feeds touches, typing and keys into a built canvas and checks which control reacts and how.
 * Positions are canvas units with the origin in the middle of the screen. Input is queued and
 * taken up as frames are stepped, so a test that calls Input directly has to step before it looks
 * at the result. Clicks on any button are gathered as a string of names, which shows both who was
 * clicked and how often.
 */
#include "engine/templates/Components.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "tests/support/UiTest.h"

namespace rummage {

// A minimal text that keeps its string and draws nothing, enough to cover an area or to show what
// a field contains.
class Caption : public TextGraphic {
public:
    const std::string& text() const override { return m_text; }
    void setText(std::string text) override { m_text = std::move(text); }
    void setRichText(bool) override { }
    bool isRichText() const override { return false; }
    void Draw(Painter&) override { }

private:
    std::string m_text;
};

class InputTest : public UiTest {
protected:
    InputTest()
    {
        Components::Register<Caption>();
        // Names are appended, so a double click would read "AA" and fail the comparison with "A".
        // The event is shared by all buttons, and m_owner ties the subscription to this fixture.
        Button::OnAnyClick.Subscribe(m_owner, [this](Button& button) { m_clicks += button.name(); });
    }
    // Hands over the clicks so far and clears them, so the next check starts from nothing.
    std::string TakeClicks() { return std::exchange(m_clicks, {}); }

    Tracked m_owner;
    std::string m_clicks;
};

TEST_F(InputTest, ATapReachesWhatIsDrawnOnTop)
{
    // Later siblings lie on top unless sortOrder says otherwise. A child's area counts for its
    // button: the caption at 300, 900 wide, reaches from -150 to 750 and so covers 0. The 40 wide
    // button at 50 begins at 30, yet a tap at 0 still reaches it, so small buttons get extra room.
    // Turned by 90 degrees, the 900 by 120 button spans -150 to 750 in height. A mask from 200 to
    // 400 cuts off the tap at 0, unless a sortOrder without keepsMask lifts the button out of it.
    const std::pair<const char*, const char*> cases[]{
        {R"(<Object with="Button" name="A"/><Object with="Button" name="B"/>)", "B"},
        {R"(<Object with="Button" name="A" sortOrder="1"/><Object with="Button" name="B"/>)", "A"},
        {R"(<Object with="Button" name="A"/><Caption/>)", "A"},
        {R"(<Object with="Button" name="A"/><Caption raycast="true"/>)", ""},
        {R"(<Object with="Button" name="A" size="10" pos="300 0"><Caption size="900" raycast="true"/></Object>)", "A"},
        {R"(<Object with="Button" name="A" size="40" pos="50 0"/>)", "A"},
        {R"(<Object with="Button" name="A"/><Object with="Button" name="B" interactable="false"/>)", ""},
        {R"(<Object with="Button" name="A"/><Object blocksRaycasts="false"><Object with="Button" name="B"/></Object>)",
            "A"},
        {R"(<Object with="Button" name="A"/><Object with="Button" name="B" scale="0"/>)", "A"},
        {R"(<Object with="Button" name="A" size="900 120" pos="0 300" rotation="90"/>)", "A"},
        {R"(<Mask size="200" pos="0 300"><Object with="Button" name="A" size="900"/></Mask>)", ""},
        {R"(<Mask size="200" pos="0 300"><Object with="Button" name="A" size="900" sortOrder="0"/></Mask>)", "A"},
        {R"(<Mask size="200" pos="0 300"><Object with="Button" name="A" size="900" sortOrder="1" keepsMask="true"/></Mask>)",
            ""},
        {R"(<Mask size="200"><Object with="Button" name="A" sortOrder="1" keepsMask="true"/><Object with="Button" name="B"/></Mask>)",
            "A"},
    };
    for (const auto& [elements, clicked] : cases) {
        Build(elements);
        Tap({0, 0});
        EXPECT_EQ(TakeClicks(), clicked) << elements;
        // Without this the buttons of one case would still be there to catch the tap of the next.
        root().DestroyChildren();
    }
}

TEST_F(InputTest, APressClicksOnlyIfItEndsOnALiveButton)
{
    Build(R"(<CanvasGroup><Object with="Button" name="A" size="200"/></CanvasGroup>)");
    // The button reaches 100 to either side, so a release at 400 is off it and one at 80 still on
    // it.
    Drag({0, 0}, {400, 0});
    EXPECT_EQ(TakeClicks(), "");
    Drag({0, 0}, {80, 0});
    EXPECT_EQ(TakeClicks(), "A");

    // Destroying the button has to come last, since the rounds before it still need one to press.
    const std::function<void()> interruptions[]{[] { Input::CancelTouches(); },
        [&] { The<CanvasGroup>("CanvasGroup").setInteractable(false); }, [&] { At("A").Destroy(); }};
    for (const auto& interrupt : interruptions) {
        // Undoes the second interruption, so that the third round starts with a button that can be
        // pressed.
        The<CanvasGroup>("CanvasGroup").setInteractable(true);
        Input::FingerDown({0, 0});
        Step(5);
        // The shrunken transform proves that the button had taken the press before the
        // interruption.
        EXPECT_LT(Canvas::Collect().front().transform[0][0], 1);
        interrupt();
        Step();
        Input::FingerUp({0, 0});
        Step();
        EXPECT_EQ(TakeClicks(), "");
    }
}

TEST_F(InputTest, TheQuickestTapsAndKeysAreEachSeen)
{
    Input::FingerDown({1, 2});
    Input::FingerUp({1, 2});
    Input::FingerDown({3, 4});
    // Three touch events arrive within one frame but are handed out one a step, so a tap shorter
    // than a frame is not lost. With the queue empty, the second finger turns from BEGAN to HELD.
    for (const auto phase : {Touch::Phase::BEGAN, Touch::Phase::ENDED, Touch::Phase::BEGAN, Touch::Phase::HELD}) {
        Step();
        ASSERT_EQ(Input::touches().size(), 1u);
        EXPECT_EQ(Input::touches()[0].phase, phase);
    }

    Input::PressKey(Input::Key::BACK);
    Input::PressKey(Input::Key::BACK);
    // Two presses in one frame last for two steps. TakeBack uses up the press it reports, so
    // asking again in the same step gives false.
    for (const bool pressed : {true, true, false}) {
        Step();
        EXPECT_EQ(Input::TakeBack(), pressed);
        EXPECT_FALSE(Input::TakeBack());
    }
}

TEST_F(InputTest, FindsAPointOfAPartlyCoveredButton)
{
    // The blocker covers 100 to either side: the middle of A but not its rim at 200, and the whole
    // of B, which reaches only 60. A therefore has a point to tap and B has none.
    Build(
        R"(<Object with="Button" name="A" size="400"/><Object with="Button" name="B" size="120"/><TouchBlocker size="200"/>)");
    Tap(Input::ReachablePoint(At("A")).value());
    EXPECT_EQ(TakeClicks(), "A");
    EXPECT_FALSE(Input::ReachablePoint(At("B")));

    // As one look at the canvas serves a search through many buttons.
    const std::vector<CanvasItem> items = Canvas::Collect();
    EXPECT_EQ(Input::ReachablePoint(At("A"), items), Input::ReachablePoint(At("A")));
    EXPECT_FALSE(Input::ReachablePoint(At("B"), items));
}

TEST_F(InputTest, TogglesOfAGroupTakeTurns)
{
    Build(R"(<Row with="ToggleGroup"><Toggle name="A" on="true" width="200"><Object name="On"/></Toggle>
        <Toggle name="B" width="200"/></Row>)");
    Tap({100, 0});
    // A second tap on B must leave it on: within a group, the chosen toggle cannot be switched off
    // by itself.
    Tap({100, 0});
    EXPECT_TRUE(The<Toggle>("B").isOn());
    EXPECT_FALSE(The<Toggle>("A").isOn());
    EXPECT_FALSE(At("A/On").isActive());
}

TEST_F(InputTest, ASliderFollowsTheFingerWithinItsRange)
{
    Build(
        R"(<Object with="Slider" name="Slider" size="400 100" max="10" wholeNumbers="true"><Object name="Handle" size="50"/></Object>)");
    // The track runs from -200 to 200, so 85 is 0.7125 of the way, or 7.125 of 10, rounded to 7.
    // The handle then snaps to 7, which is at 80, rather than staying under the finger.
    Tap({85, 0});
    EXPECT_EQ(The<Slider>("Slider").value(), 7);
    EXPECT_NEAR(At("Handle").position().x, 80, 0.01);
    // The finger ends beyond the track both sideways and upwards; the slider keeps following it
    // and stops at its maximum.
    Drag({0, 0}, {500, 300});
    EXPECT_EQ(The<Slider>("Slider").value(), 10);
}

TEST_F(InputTest, AFieldCountsAndErasesWholeCharacters)
{
    Build(
        R"(<Object with="InputField" name="InputField" size="400 100" characterLimit="3"><Caption name="Text"/></Object>)");
    auto& field = The<InputField>("InputField");
    std::string ended;
    field.OnEndEdit.Subscribe(m_owner, [&](const std::string& text) { ended = text; });

    // Typed before the field has focus, so it must not end up in the text.
    Input::Type("x");
    Tap({0, 0});
    // The limit of 3 counts characters, not bytes: the accented letters take two bytes each in
    // UTF-8, yet both fit and the "!" is refused. Backspace then removes the whole é.
    Input::Type("añé!");
    Input::PressKey(Input::Key::BACKSPACE);
    Input::PressKey(Input::Key::BACK);
    Step();
    EXPECT_EQ(ended, "añ");
    EXPECT_EQ(The<Caption>("Text").text(), "añ");
    EXPECT_FALSE(Input::isBackPressed()) << "back only puts the keyboard away";
}

} // namespace rummage
