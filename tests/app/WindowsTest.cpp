/*
 * Runs the app's managers in a small engine to check how screens and popups are shown, covered,
 * closed and gone back from, along with the tap speed-up, the busy spinner and the fader. The
 * fixture registers test windows and writes their lists before the managers start. Most tests then
 * open windows by name, tap or go back, and compare the manager's stack and the recorded answers
 * with what they expect. The order of those answers matters as much as their content.
 */
#include "app/AppModule.h"
#include "app/TimeScalerManager.h"
#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "app/windows/transitions/Fader.h"
#include "base/managers/InitializationManager.h"
#include "config/Config.h"
#include "engine/scene/Time.h"
#include "engine/templates/Components.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/pointer/Input.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using testing::ElementsAre;

// Refuses to be left once when staysOnce is set: the exchange clears the flag as it is read, so
// the first call returns false and the next one true.
struct StubbornScreen : Screen {
    bool OnBackNavigation() override { return !std::exchange(staysOnce, false); }
    bool staysOnce = false;
};

/// Finds nothing to show while `isEmpty`, and closes as it is shown.
struct EmptyNotice : Popup {
    void OnShow(const Params&) override
    {
        if (isEmpty)
            Close(true);
    }
    // Static, because a test has to set it before the popup exists: Show may create the popup and
    // call OnShow in one go.
    static inline bool isEmpty = true;
};

/// Opens `over` over itself as it is shown, once.
struct OpeningNotice : Popup {
    void OnShow(const Params&) override
    {
        // The exchange empties `over` before Show runs, so when this popup is shown again after
        // the other closes, it opens nothing more.
        if (!over.empty())
            PopupManager::instance().Show(std::exchange(over, ""));
    }
    void OnButtonClicked(const std::string&) override { Close(true); }
    static inline std::string over;
};

class WindowsTest : public EngineTest {
protected:
    // Puts the assets, config and component types in place before InstallApp and Init, which build
    // on them, and then runs ten frames so that each test begins with a started app.
    WindowsTest()
    {
        AddAsset("Templates/TestScreen.xml", "<StubbornScreen/>");
        // The tests tap by position. (0, -140) hits the confirm button, while (500, 800) lies far
        // outside the panel, which reaches 200 from the center, and cancels.
        AddAsset("Templates/TestNotice.xml", R"(<GenericPopup><Object size="400">
            <Text name="Title"/><Text name="Body"/><Object name="CloseButton" with="Button" size="120"/>
            <Object name="ConfirmButton" with="Button" size="120" pos="0 -140"><Text/></Object></Object></GenericPopup>)");
        // The modes are spelled in several ways, such as "On_Show" and "show". The tests rely on
        // "ON HIDE" being understood, as they expect "b" to be destroyed once it is left. "broken"
        // names a template that is not added here.
        AddAsset("JSON/UI/Screens.json", R"({"screens": {"a": {"prefab": "TestScreen", "create": "On_Show"},
            "b": {"prefab": "TestScreen", "create": "show", "destroy": "ON HIDE"}, "broken": {"prefab": "None", "create": "show"}}})");
        AddAsset("Templates/EmptyNotice.xml", R"(<EmptyNotice><Object size="400"/></EmptyNotice>)");
        AddAsset("Templates/OpeningNotice.xml", R"(<OpeningNotice><Object size="400"/></OpeningNotice>)");
        AddAsset("JSON/UI/Popups.json", R"({"popups": {"lower": {"prefab": "TestNotice"},
            "upper": {"prefab": "TestNotice", "create": "onShow", "destroy": "onHide"},
            "empty": {"prefab": "EmptyNotice", "create": "onShow", "destroy": "onHide"},
            "opening": {"prefab": "OpeningNotice"}}})");
        Config::instance().Load();
        Components::Register<StubbornScreen>();
        Components::Register<EmptyNotice>();
        Components::Register<OpeningNotice>();
        // A static keeps its value from one test to the next, so it is set anew here.
        EmptyNotice::isEmpty = true;
        InstallApp(scene());
        scene().AddManager<InitializationManager>().Init();
        Step(10);
    }

    // Makes a callback that adds the popup's name and its outcome to m_closed, which thus keeps
    // the answers in the order they were given. A name that differs from the popup's id tells two
    // openings of the same popup apart.
    Popup::ClosedCallback Note(std::string name)
    {
        return {m_owner,
            [this, name](bool canceled) { m_closed.push_back(name + (canceled ? " canceled" : " confirmed")); }};
    }

    // Both touches are sent before a frame runs; the three frames after them give the tap time to
    // take effect.
    void TapAt(Vec2 point)
    {
        Input::FingerDown(point);
        Input::FingerUp(point);
        Step(3);
    }

    Tracked m_owner;
    std::vector<std::string> m_closed;
};

// A remote multiplier of a billion would run that many fixed steps in every frame.
TEST_F(WindowsTest, ATapHurriesASequenceUntilItEndsWithinBounds)
{
    TimeScalerManager& scaler = TimeScalerManager::instance();
    // A multiplier of 3 is used as it is, 0 is raised to 1 so that a tap can't stop the game, and
    // a billion is cut to MAX_MULTIPLIER.
    for (const auto& [multiplier, expected] :
        {std::pair{3.f, 3.f}, {0.f, 1.f}, {1e9f, TimeScalerManager::MAX_MULTIPLIER}}) {
        Config::instance().SetValue("timeScaler.enabled", true);
        Config::instance().SetValue("timeScaler.multiplier", multiplier);
        // This tap comes before the sequence starts and must not count: the speed stays at 1 until
        // a tap during the sequence.
        TapAt({0, 0});
        scaler.OnSpeedupSequenceStarted();
        Step(3);
        EXPECT_EQ(Time::timeScale(), 1);
        TapAt({0, 0});
        EXPECT_EQ(Time::timeScale(), expected);
        scaler.OnSpeedupSequenceEnded();
        EXPECT_EQ(Time::timeScale(), 1);
    }
}

// A reply to a window that has closed is never delivered, so the spinner that waited for it goes with the window.
TEST_F(WindowsTest, TheSpinnerGoesWithTheWindowThatWaitsForTheReply)
{
    BusyOverlay& spinner = BusyOverlay::instance();
    // The first pass keeps the window open to show that the spinner doesn't go away by itself;
    // only the second destroys the window under it.
    for (const bool closes : {false, true}) {
        Object& window = scene().root().AddChild("Window");
        spinner.Show(window.Add<StubbornScreen>());
        Step(2);
        EXPECT_TRUE(spinner.showing());
        if (closes)
            window.Destroy();
        Step(3);
        EXPECT_EQ(spinner.showing(), !closes) << closes;
        // Both passes share one spinner, so it is hidden and the window removed before the next
        // pass.
        spinner.Hide();
        if (!closes)
            window.Destroy();
        Step();
    }
}

TEST_F(WindowsTest, AResetOfTheWayBackDestroysTheScreensThatItLeavesAsGoingBackWould)
{
    ScreenManager& screens = ScreenManager::instance();
    screens.SetScreen("a");
    screens.SetScreen("b");
    // The Ref turns false when its screen is destroyed, which a plain pointer could not tell.
    const Ref<Screen> b = screens.GetScreen("b");
    // The last argument resets the way back. Showing "a" this way must still hide "b", and thereby
    // destroy it, instead of just forgetting it.
    screens.SetScreen("a", {}, true);
    Step();
    EXPECT_FALSE(b) << "b is destroyed on hide";
    EXPECT_TRUE(screens.GetScreen("a")->isActive());
    EXPECT_FALSE(screens.Back()) << "nothing is left to go back to";
}

TEST_F(WindowsTest, ScreensStackAndGoBack)
{
    ScreenManager& screens = ScreenManager::instance();
    EXPECT_EQ(screens.GetScreen("a"), nullptr);
    screens.SetScreen("a");
    screens.SetScreen("b");
    const Ref<StubbornScreen> b = screens.GetScreen<StubbornScreen>("b");
    EXPECT_FALSE(screens.GetScreen("a")->isActive());

    b->staysOnce = true;
    // Back returns true although "b" stays: the screen has used up the request by refusing it. It
    // returns false only when there is nowhere to go, as at the end of this test.
    EXPECT_TRUE(screens.Back());
    EXPECT_EQ(screens.currentScreenName(), "b");
    EXPECT_TRUE(screens.Back());
    Step();
    EXPECT_FALSE(b);
    EXPECT_TRUE(screens.GetScreen("a")->isActive());
    EXPECT_FALSE(screens.Back());
}

TEST_F(WindowsTest, AScreenThatCannotBeMadeChangesNothing)
{
    ScreenManager::instance().SetScreen("a");
    ExpectedErrors errors;
    // The reset is asked for together with a screen that can't be made. "a" must remain current
    // and active, so nothing may be given up before the new screen exists.
    ScreenManager::instance().SetScreen("broken", {}, true);
    EXPECT_TRUE(errors.Contain("None.xml"));
    EXPECT_EQ(ScreenManager::instance().currentScreenName(), "a");
    EXPECT_TRUE(ScreenManager::instance().GetCurrentScreen()->isActive());
}

TEST_F(WindowsTest, ACoveredPopupComesBackWithItsTextsAndItsCallback)
{
    PopupManager& popups = PopupManager::instance();
    ScreenManager::instance().SetScreen("a");
    popups.Show("lower", Note("lower"), {{"title", "Hello"}, {"body", "There"}});
    popups.Show("upper", Note("upper"));
    EXPECT_FALSE(popups.GetPopup("lower")->isActive());
    // An open popup blocks input to the screen beneath it; the last check shows that closing the
    // last popup gives it back.
    EXPECT_FALSE(ScreenManager::instance().GetCurrentScreen()->IsInputEnabled());

    TapAt({500, 800});
    // "upper" is destroyed on hide, so nothing is found under its name, while "lower" was only
    // hidden and returns with its body text.
    EXPECT_EQ(popups.GetPopup("upper"), nullptr);
    EXPECT_EQ(popups.GetCurrentPopup()->Bind<TextGraphic>("Body")->text(), "There");
    TapAt({0, -140});
    EXPECT_THAT(m_closed, ElementsAre("upper canceled", "lower confirmed"));
    EXPECT_TRUE(ScreenManager::instance().GetCurrentScreen()->IsInputEnabled());
}

// What the opener gave, here what its answer is to carry on to, comes back with the popup every time that it returns.
TEST_F(WindowsTest, APopupBackFromUnderOthersAnswersItsOpenerOnceWithWhatItWasGiven)
{
    PopupManager& popups = PopupManager::instance();
    std::vector<std::string> answers;
    const auto carryOn = [&answers](bool canceled, const Params& result) {
        answers.push_back(result.Get<std::string>("next") + (canceled ? " canceled" : " confirmed"));
    };
    popups.Show("lower", {m_owner, carryOn}, {{"title", "Hello"}, {"next", "pre-game"}});
    // Covering it twice shows that the parameters and the callback survive each return and not
    // just the first.
    for (int covered = 0; covered < 2; ++covered) {
        popups.Show("upper", Note("upper"));
        TapAt({500, 800});
        ASSERT_EQ(popups.currentPopupName(), "lower");
        EXPECT_TRUE(popups.GetCurrentPopup()->isActive());
        EXPECT_FALSE(popups.GetCurrentPopup()->isReturning());
    }
    TapAt({0, -140});
    // The popup has already answered, so a second tap on the same spot must not reach the opener
    // again.
    TapAt({0, -140});
    EXPECT_THAT(answers, ElementsAre("pre-game confirmed"));
    EXPECT_THAT(m_closed, ElementsAre("upper canceled", "upper canceled"));
    EXPECT_FALSE(popups.showing());
}

TEST_F(WindowsTest, APopupAskedForAgainStandsOnTheStackOnce)
{
    PopupManager& popups = PopupManager::instance();
    popups.Show("lower", Note("first"));
    // Showing an open popup again replaces its callback, so "first" is never answered and a single
    // close empties the stack.
    popups.Show("lower", Note("second"));
    EXPECT_THAT(popups.stack().names(), ElementsAre("lower"));
    TapAt({500, 800});
    TapAt({500, 800});
    EXPECT_THAT(m_closed, ElementsAre("second canceled"));
    EXPECT_FALSE(popups.showing());

    popups.Show("lower", Note("lower"));
    popups.Show("upper", Note("upper"));
    // Here "lower" is open but covered. It moves to the top instead of being added twice, which
    // leaves "upper" below it.
    popups.Show("lower");
    EXPECT_THAT(popups.stack().names(), ElementsAre("upper", "lower"));
    popups.GetCurrentPopup()->Close(false);
    EXPECT_EQ(popups.currentPopupName(), "upper");
    EXPECT_TRUE(popups.GetCurrentPopup()->isActive());
}

TEST_F(WindowsTest, APopupClosesOnlyItselfAndAnswersOnce)
{
    PopupManager& popups = PopupManager::instance();
    popups.Show("lower", Note("lower"));
    popups.Show("upper", Note("upper"));
    Popup& upper = *popups.GetCurrentPopup();
    upper.Close(true);
    // No frame runs between the two calls. The second must neither answer again nor close "lower",
    // which has become the current popup.
    upper.Close(true);
    EXPECT_THAT(m_closed, ElementsAre("upper canceled"));
    EXPECT_EQ(popups.currentPopupName(), "lower");

    popups.Show("upper", Note("upper"));
    // Closing a covered popup takes it out of the middle of the stack and leaves the one on top
    // active.
    popups.GetPopup("lower")->Close(false);
    EXPECT_THAT(m_closed, ElementsAre("upper canceled", "lower confirmed"));
    EXPECT_THAT(popups.stack().names(), ElementsAre("upper"));
    EXPECT_TRUE(popups.GetCurrentPopup()->isActive());
    EXPECT_TRUE(popups.Back());
    EXPECT_FALSE(popups.showing());
}

// Over another popup, alone, with the next popup opened from its callback, and shown again as the one above it closes.
TEST_F(WindowsTest, APopupThatClosesAsItIsShownLeavesTheStackAndAnswersOnce)
{
    PopupManager& popups = PopupManager::instance();
    ScreenManager::instance().SetScreen("a");
    const Screen& screen = *ScreenManager::instance().GetCurrentScreen();
    popups.Show("lower", Note("lower"));
    // The popup closes inside its own OnShow, so by the time Show returns, "lower" must be back on
    // top and active.
    popups.Show("empty", Note("over lower"));
    EXPECT_THAT(popups.stack().names(), ElementsAre("lower"));
    EXPECT_TRUE(popups.GetCurrentPopup()->isActive());
    popups.GetCurrentPopup()->Close(false);

    popups.Show("empty", Note("alone"));
    EXPECT_FALSE(popups.showing());
    TapAt({0, 0});
    EXPECT_TRUE(screen.IsInputEnabled());
    EXPECT_FALSE(popups.GetPopup("empty")) << "destroyed on hide";

    // This runs while "empty" is still on its way through Show, so a popup is opened from within
    // the showing of another.
    const auto showNext = [&](bool) {
        m_closed.push_back("next in line");
        popups.Show("lower", Note("lower"));
    };
    popups.Show("empty", {m_owner, showNext});
    EXPECT_THAT(popups.stack().names(), ElementsAre("lower"));
    EXPECT_TRUE(popups.GetCurrentPopup()->isActive());
    // The close of "empty" must not carry over to its successor, which should still be appearing
    // like any newly opened popup.
    EXPECT_EQ(popups.GetCurrentPopup()->displayState(), Popup::DisplayState::APPEARING);
    popups.Close();

    // It has to stay open at first so that "upper" can cover it. The flag is turned back on before
    // the tap, so it closes itself only when it is shown for the second time.
    EmptyNotice::isEmpty = false;
    popups.Show("empty", Note("beneath"));
    popups.Show("upper", Note("upper"));
    EmptyNotice::isEmpty = true;
    TapAt({500, 800});
    EXPECT_FALSE(popups.showing());
    // Going back from "upper" shows "beneath", which closes and answers before "upper" does.
    EXPECT_THAT(m_closed,
        ElementsAre("over lower canceled", "lower confirmed", "alone canceled", "next in line", "beneath canceled",
            "upper canceled"));
    Step(3);
    EXPECT_TRUE(screen.IsInputEnabled());
}

TEST_F(WindowsTest, APopupMayOpenAnotherOverItselfAsItIsShown)
{
    PopupManager& popups = PopupManager::instance();
    OpeningNotice::over = "upper";
    popups.Show("opening", Note("opening"));
    // The nested Show puts "upper" on top, and the outer Show must not activate "opening" again
    // when it carries on.
    EXPECT_THAT(popups.stack().names(), ElementsAre("opening", "upper"));
    EXPECT_FALSE(popups.GetPopup("opening")->isActive());
    EXPECT_TRUE(popups.GetPopup("upper")->isActive());

    TapAt({500, 800});
    EXPECT_THAT(popups.stack().names(), ElementsAre("opening"));
    EXPECT_TRUE(popups.GetCurrentPopup()->isActive());
    // Returning plays the appearance again, and 0.6 seconds are enough for it to finish.
    RunFor(0.6f);
    EXPECT_EQ(popups.GetCurrentPopup()->displayState(), Popup::DisplayState::SHOWING);
    TapAt({500, 800});
    EXPECT_THAT(m_closed, ElementsAre("opening canceled"));
}

TEST_F(WindowsTest, TheBackKeyClosesOnePopupOnceItHasAppeared)
{
    PopupManager::instance().Show("lower", Note("lower"));
    PopupManager::instance().Show("upper", Note("upper"));
    // The first press comes while "upper" is still appearing and is ignored. The second comes 0.6
    // seconds later and closes it, so there is one answer and "lower" stays open.
    for (int press = 0; press < 2; ++press) {
        Input::PressKey(Input::Key::BACK);
        RunFor(0.6f);
    }
    EXPECT_THAT(m_closed, ElementsAre("upper canceled"));
}

TEST_F(WindowsTest, AFadeBegunByAFadesCallbackRunsToItsEnd)
{
    Fader& fader = Fader::instance();
    // The callback starts a new fade while the old one is finishing. If that finish overwrote the
    // new fade, the fader would still be active 0.6 seconds in.
    fader.FadeOut(0.25f, {m_owner, [&] { fader.FadeIn(); }});
    RunFor(0.1f);
    EXPECT_TRUE(fader.showing());
    RunFor(0.5f);
    EXPECT_FALSE(fader.isActive());
}

} // namespace
} // namespace rummage
