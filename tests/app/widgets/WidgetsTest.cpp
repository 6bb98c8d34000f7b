/*
 * Checks the tweens, gestures, bars, scrolling and layout helpers by building small scenes from
 * XML and running them for set times. The fixture installs the widgets before a scene is built and
 * offers a held touch and a shared counter. Most tests find a part by its name, drive it with
 * fingers or time, and compare sizes, positions or the number of events. Expected values follow
 * from the sizes and times written in the scene.
 */
#include "app/tweens/ButtonPressAnimation.h"
#include "app/tweens/PunchAnimation.h"
#include "app/tweens/Shaker.h"
#include "app/tweens/Tweens.h"
#include "app/tweens/UVAnimation.h"
#include "app/widgets/ScrollViewHelper.h"
#include "app/widgets/SlicedProgressBar.h"
#include "app/widgets/ToggleSwitch.h"
#include "app/widgets/UIMeshRenderer.h"
#include "app/widgets/WidgetsModule.h"
#include "app/widgets/gestures/LongPressDetector.h"
#include "app/widgets/gestures/MultiTapDetector.h"
#include "app/widgets/gestures/PressAndHoldDetector.h"
#include "app/widgets/gestures/RepeatingButton.h"
#include "engine/graphics/Pictures.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/world/Camera.h"
#include "engine/world/Plate.h"
#include "tests/support/UiTest.h"

namespace rummage {

class WidgetsTest : public UiTest {
protected:
    WidgetsTest() { InstallWidgets(); }

    // Keeps a finger down for the given time, lifts it and runs one more frame so that the release
    // is handled.
    void Hold(float seconds, Vec2 point = {0, 0})
    {
        Input::FingerDown(point);
        RunFor(seconds);
        Input::FingerUp(point);
        Step();
    }

    Tracked m_owner;
    int m_count = 0;
};

TEST_F(WidgetsTest, TweensFollowTheirModeWhileTheGameIsPaused)
{
    struct Case {
        const char* attributes;
        float time, value;
        bool isPlaying;
    };
    // Each case gives attributes, a time, and the value and state expected then. The tween runs
    // evenly from 0 to 1 in one second: after a delay of 0.5, time 0.75 gives 0.25, and a loop at
    // 2.25 is again at 0.25. During a repeatDelay it holds its end value and does not count as
    // playing.
    const Case cases[]{{"", 0.5, 0.5, true}, {"", 1.2, 1, false},
        {R"(initialDelay="0.5" initialValue="0.3")", 0.4, 0.3, true}, {R"(initialDelay="0.5")", 0.75, 0.25, true},
        {R"(loop="true")", 2.25, 0.25, true}, {R"(loop="true" repeatDelay="1")", 1.5, 1, false},
        {R"(mode="pingPong")", 0.75, 0.5, true}, {R"(mode="pingPong" loop="true")", 1.25, 0.75, true},
        {R"(mode="pingPong" loop="true" repeatDelay="1")", 1.25, 0, false},
        {R"(ignoreTimescale="false")", 0.5, 0, true}};
    // Game time stands still, and the tweens run all the same. Only the last case, which doesn't
    // ignore the time scale, stays at its start while it counts as playing.
    Time::setTimeScale(0);
    for (const Case& each : cases) {
        Build(fmt::format(R"(<TweenScale from="0" ease="linear" {}/>)", each.attributes));
        RunFor(each.time - FRAME);
        EXPECT_NEAR(At("TweenScale").localScale().x, each.value, 0.04) << each.attributes;
        EXPECT_EQ(The<Tweener>("TweenScale").isPlaying(), each.isPlaying) << each.attributes;
        root().DestroyChildren();
    }
}

TEST_F(WidgetsTest, PunchesShakesAndPressesEndWhereTheyBegan)
{
    Build(
        R"(<PunchAnimation/><Shaker position="5 6 0"/><Object name="Button" with="Button ButtonPressAnimation" size="200"/>)");
    The<PunchAnimation>("PunchAnimation").Animate();
    The<Shaker>("Shaker").Shake();
    Input::FingerDown({0, 0});
    RunFor(0.1f);
    EXPECT_NEAR(At("PunchAnimation").localScale().x, 1.15, 0.01);
    EXPECT_NE(At("Shaker").position(), Vec3(5, 6, 0));
    EXPECT_FLOAT_EQ(At("Button").localScale().x, 0.9f);

    // The second shake starts while the object is displaced by the first. It must still end at (5,
    // 6, 0), so the displaced position may not be taken as the place of rest.
    The<Shaker>("Shaker").Shake();
    // The press is simulated while the finger is still down, and yet it has to end at full size
    // and call back once.
    The<ButtonPressAnimation>("Button").Simulate([&](ButtonPressAnimation&) { ++m_count; });
    RunFor(0.6f);
    EXPECT_EQ(At("PunchAnimation").localScale(), Vec3(1));
    EXPECT_EQ(At("Shaker").position(), Vec3(5, 6, 0));
    EXPECT_EQ(At("Button").localScale(), Vec3(1));
    EXPECT_EQ(m_count, 1);
}

TEST_F(WidgetsTest, ASteppedSpinnerShowsOnlyItsSteps)
{
    Build(R"(<Spinner steps="8"/>)");
    std::set<int> angles;
    for (int frame = 0; frame < 60; ++frame, Step())
        angles.insert(int(std::lround(ToEuler(At("Spinner").localRotation()).z)) % 360);
    // Eight steps are 45 degrees apart. The set would show an angle in between as well as a step
    // that is left out.
    EXPECT_EQ(angles, (std::set{0, 45, 90, 135, 180, 225, 270, 315}));
}

TEST_F(WidgetsTest, AScrollingTextureMovesBySpeedTimesGameTimeAndWrapsWithinOneWidth)
{
    // The left half is red and the right half blue, so the color at a point tells how far the
    // texture has moved.
    Bitmap halves({64, 8}, Pixel(255, 0, 0, 255));
    for (int y = 0; y < 8; ++y) {
        for (int x = 32; x < 64; ++x)
            halves.at(x, y) = Pixel(0, 0, 255, 255);
    }
    Pictures::Add("halves", halves);
    Build(R"(<Camera position="0 15 0" rotation="90 0 0"/>
        <Plate name="Water" extent="4 4" texture="halves" textureTile="4 4" textureOffset="0.25 0" with="UVAnimation"
            speedX="0.3" speedY="-0.7"/>)");
    const UVAnimation& scroll = The<UVAnimation>("Water");
    const Plate& plate = The<Plate>("Water");

    // Starting at 0.25 with a speed of 0.3, x reaches 0.55, 0.85 and then 1.15, which wraps to
    // 0.15. A speed of -0.7 takes y to -0.7, -1.4 and -2.1, which wrap to -0.7, -0.4 and -0.1. A
    // time scale of 0 changes nothing, and two seconds at half speed count as one.
    const struct {
        float seconds, timeScale;
        Vec2 offset;
    } steps[]{{1, 1, {0.55f, -0.7f}}, {1, 1, {0.85f, -0.4f}}, {1, 1, {0.15f, -0.1f}}, {1, 0, {0.15f, -0.1f}},
        {2, 0.5f, {0.45f, -0.8f}}};
    for (const auto& step : steps) {
        Time::setTimeScale(step.timeScale);
        RunFor(step.seconds);
        SCOPED_TRACE(step.offset.x);
        EXPECT_NEAR(scroll.offset().x, step.offset.x, 0.02f);
        EXPECT_NEAR(scroll.offset().y, step.offset.y, 0.02f);
        // The wrapped offset keeps the sign of its speed: x stays from 0 up to but not including
        // 1, y above -1 and up to 0.
        EXPECT_GE(scroll.offset().x, 0);
        EXPECT_LT(scroll.offset().x, 1);
        EXPECT_GT(scroll.offset().y, -1);
        EXPECT_LE(scroll.offset().y, 0);
        EXPECT_EQ(plate.look.textureOffset, scroll.offset());
    }

    // The plate is drawn with the offset: half a width on swaps its halves.
    Time::setTimeScale(1);
    const auto pixelAt = [](float x) {
        const Size pixel = Display::CanvasToPixel(Camera::main()->WorldToScreenPoint({x, 0, 0}));
        return Renderer::CaptureScreen().value().at(pixel.x, pixel.y);
    };
    // The animation is switched off, since it would otherwise change the offsets that are set by
    // hand below.
    At("Water").Get<UVAnimation>()->setComponentEnabled(false);
    Plate& drawn = *At("Water").Get<Plate>();
    drawn.look.textureOffset = {0, 0};
    Step();
    const Pixel left = pixelAt(-1), right = pixelAt(1);
    EXPECT_NE(left, right);
    drawn.look.textureOffset = {0.5f, 0};
    Step();
    EXPECT_EQ(pixelAt(-1), right);
    EXPECT_EQ(pixelAt(1), left);
}

TEST_F(WidgetsTest, ALongPressFiresOnceAndOnlyIfTheFingerStays)
{
    Build(R"(<LongPressDetector size="200"/>)");
    The<LongPressDetector>("LongPressDetector").OnLongPress.Subscribe(m_owner, [&] { ++m_count; });
    Hold(0.9f);
    // The finger leaves the widget, which reaches only 100 from its center, so this touch may not
    // count either.
    Drag({0, 0}, {400, 0}, 10, 120);
    EXPECT_EQ(m_count, 0);
    Hold(3);
    // One hold of three seconds counts once: the detector does not fire again while the finger
    // stays.
    EXPECT_EQ(m_count, 1);
}

TEST_F(WidgetsTest, MultipleTapsMustBeQuick)
{
    Build("<MultiTapDetector/>");
    The<MultiTapDetector>("MultiTapDetector").OnMultiTap.Subscribe(m_owner, [&] { ++m_count; });
    Tap({0, 0});
    RunFor(0.3f);
    for (int tap = 0; tap < 5; ++tap)
        Tap({0, 0});
    // The first tap has expired after 0.3 seconds. The five quick ones make two pairs with one
    // left over; had the first still counted, there would be three pairs.
    EXPECT_EQ(m_count, 2);
}

TEST_F(WidgetsTest, AHoldBelongsToItsFirstFinger)
{
    Build("<PressAndHoldDetector/>");
    The<PressAndHoldDetector>("PressAndHoldDetector").OnPressEnded.Subscribe(m_owner, [&] { ++m_count; });
    Hold(0.3f);
    // Finger 1 now owns the hold. The other finger's press and release within it are ignored, and
    // the end is reported when finger 1 lifts.
    Input::FingerDown({0, 0}, 1);
    Hold(0.7f);
    EXPECT_EQ(m_count, 0);
    Input::FingerUp({0, 0}, 1);
    Step();
    EXPECT_EQ(m_count, 1);
}

TEST_F(WidgetsTest, ARepeatingButtonSpeedsUpToItsMaximum)
{
    Build("<RepeatingButton/>");
    The<RepeatingButton>("RepeatingButton").OnRepeated.Subscribe(m_owner, [&](int amount) { m_count += amount; });
    Input::FingerDown({0, 0});
    RunFor(0.3f);
    EXPECT_EQ(m_count, 1);
    // This second lets the button reach its top speed before counting starts anew; ten in two
    // seconds are five a second.
    RunFor(1);
    m_count = 0;
    RunFor(2);
    EXPECT_EQ(m_count, 10);
}

TEST_F(WidgetsTest, ASwitchReportsOnceWhenItHasSlidOver)
{
    Build(
        R"(<ToggleSwitch thumbOffsetOn="40 0"><Surface name="Background"/><Surface name="Thumb" size="50"/></ToggleSwitch>)");
    auto& toggle = The<ToggleSwitch>("ToggleSwitch");
    toggle.OnValueChanged.Subscribe(m_owner, [&] { ++m_count; });
    Tap({0, 0});
    // The first tap turns the switch on, and the second comes while the thumb is still sliding and
    // is ignored. Otherwise the switch would be off again.
    Tap({0, 0});
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(m_count, 0);
    RunFor(0.15f);
    EXPECT_EQ(m_count, 1);

    // When it can't be used, the switch turns gray and ignores the tap. Set then moves it from
    // code without adding a report.
    toggle.setInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(The<Graphic>("Background").color(), Rgb(0x808080));
    EXPECT_EQ(At("Thumb").position().x, 40);
    toggle.Set(false);
    RunFor(0.3f);
    EXPECT_EQ(m_count, 1);
}

TEST_F(WidgetsTest, OneDropdownIsOpenUntilAFingerLandsOutside)
{
    Build(R"(<Row><ToggleDropdown name="Menu${i}" width="400" repeat="2">
        <Object with="Button" name="Button" size="200"/><Object name="Arrow"/><Object name="Panel" size="300" pos="0 -300"/></ToggleDropdown></Row>)");
    Tap({-200, 0});
    // The menus are 400 wide, so their buttons stand at -200 and 200. Opening the second closes
    // the first.
    Tap({200, 0});
    EXPECT_FALSE(At("Menu1/Panel").isActive());
    RunFor(0.3f);
    // This touch lands on the second panel, 300 below its button, and must not close it; the one
    // at 600 above lands outside and does.
    Hold(0.5f, {200, -300});
    EXPECT_TRUE(At("Menu2/Panel").isActive());
    Hold(0.5f, {200, 600});
    EXPECT_FALSE(At("Menu2/Panel").isActive());
}

TEST_F(WidgetsTest, BarsGrowFromTheirEdge)
{
    Build(R"(<Object size="200 40"><SlicedProgressBar minimumSize="20"/></Object>
        <Surface with="ProgressBarHighlight" size="300 40" fillAmount="0.25"><Surface name="Highlight" size="10"/></Surface>)");
    // The bar is 200 wide and starts at -100. An empty one keeps its minimum of 20 and ends at
    // -80, 1.5 is cut to a full bar ending at 100, and a half ends at 0.
    for (const auto& [fill, right] : {std::pair{0.f, -80}, {1.5f, 100}, {0.5f, 0}}) {
        The<SlicedProgressBar>("SlicedProgressBar").setFillAmount(fill);
        EXPECT_EQ(Edges("SlicedProgressBar"), (std::array{-100, -20, right, 20})) << fill;
    }
    // A quarter of 300 is 75, counted from the left edge at -150.
    EXPECT_EQ(At("Highlight").position().x, -75);
}

TEST_F(WidgetsTest, ScrollsToAChildAsFarAsTheContentAllows)
{
    using namespace ScrollViewHelper;
    Build(
        R"(<ScrollView height="400"><Column><Object name="Row${i}" height="100" repeat="10"/></Column></ScrollView>)");
    auto& view = The<ScrollView>("ScrollView");
    ScrollToChildVertical(view, The<RectTransform>("Row5"), TOP);
    // The view is 400 high around the center, so its top edge is at 200, where the top of the row
    // must be.
    EXPECT_EQ(Edges("Row5")[3], 200);
    // The last row can't reach the top, so the position stops at 0, the end of the content. Once
    // the view is as high as the ten rows there is nothing to scroll, and the answer is 1.
    EXPECT_EQ(GetChildScrollPositionVertical(view, The<RectTransform>("Row10")), 0);

    view.rectTransform().setHeight(1000);
    EXPECT_EQ(GetChildScrollPositionVertical(view, The<RectTransform>("Row10")), 1);
}

TEST_F(WidgetsTest, AMeshMergesVerticesThatAlmostMeet)
{
    auto& renderer = root().AddChild("Mesh").Add<UIMeshRenderer>();
    // The second and third vertex are 0.05 apart and become one. The last vertex moves from index
    // 3 to 2, so both triangles turn into 0, 1, 2.
    renderer.SetMesh({{{{0, 0}}, {{9, 0}}, {{9, 0.05f}}, {{0, 9}}}, {0, 1, 3, 0, 2, 3}}, true);
    EXPECT_EQ(renderer.mesh().vertices.size(), 3u);
    EXPECT_EQ(renderer.mesh().indices, (std::vector<uint32_t>{0, 1, 2, 0, 1, 2}));
}

// A layout drawn for one phone shrinks evenly on a shorter one; one that fills grows into a taller one, where its
// flexible rows take the room, and shrinks back when the room does.
TEST_F(WidgetsTest, AShrunkLayoutFitsItsRoomAndAFillingOneGrowsIntoATallerRoom)
{
    struct Case {
        Vec2 room;
        bool fills;
        float scale, height, air;
    };
    // The scale is the tighter of width over 1000 and height over 1800, and at most 1. A room of
    // 500 by 2700 gives 0.5, so a layout that fills it is 2700 / 0.5 = 5400 high, and 4600 are
    // left for "Air" beside the fixed 800.
    const Case cases[]{{{1000, 900}, true, 0.5f, 1800, 1000}, {{500, 2700}, true, 0.5f, 5400, 4600},
        {{1000, 2400}, true, 1, 2400, 1600}, {{1000, 2400}, false, 1, 1800, 1000},
        {{1000, 900}, false, 0.5f, 1800, 1000}};
    for (const Case& each : cases) {
        const std::string where = fmt::format("{}x{} {}", each.room.x, each.room.y, each.fills);
        Build(fmt::format(R"(<Object name="Room" size="{} {}"><Column name="Layout" with="ShrinkToFit" fillHeight="{}"
            size="1000 1800"><Object height="800"/><Object name="Air" height="1000" flex="1"/></Column></Object>)",
            each.room.x, each.room.y, each.fills));
        Step(2);
        EXPECT_FLOAT_EQ(At("Room/Layout").localScale().x, each.scale) << where;
        EXPECT_FLOAT_EQ(The<RectTransform>("Room/Layout").height(), each.height) << where;
        EXPECT_FLOAT_EQ(The<RectTransform>("Room/Layout/Air").height(), each.air) << where;
        // Making the room smaller afterwards shows that the grown height is not taken as the new
        // basis: the layout must return to 1800 at half scale.
        The<RectTransform>("Room").setSize({1000, 900});
        Step(2);
        EXPECT_FLOAT_EQ(At("Room/Layout").localScale().x, 0.5f) << where;
        EXPECT_FLOAT_EQ(The<RectTransform>("Room/Layout").height(), 1800) << where;
        root().DestroyChildren();
        Step();
    }
}

} // namespace rummage
