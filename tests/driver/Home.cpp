// The driver's way home. It knows windows only by the names of their buttons, so a new one needs no change here as
// long as it can be left by one of them or by a tap in its middle.
#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "app/windows/transitions/Fader.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/pointer/Input.h"
#include "home/HomePanel.h"
#include "home/MainScreen.h"
#include "level/Level.h"
#include "tests/driver/Driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <vector>

namespace rummage {
namespace {

/// Of the buttons within reach, the first in this list is tapped.
constexpr std::string_view WAYS_OUT_OF_LEVEL[] = {"QuitButton", "GiveUpButton"};
constexpr std::string_view WAYS_OUT[]
    = {"ButtonAccept", "AcceptButton", "CloseButton", "CloseBtn", "ExitButton", "CancelButton", "NoButton",
        "SkipButton", "BackButton", "ContinueButton", "ClaimButton", "OkButton", "ConfirmButton", "PauseButton",
        // An event's intro that cannot be closed leads on to its screen; any other way out is taken first.
        "StartButton"};

/// Tried first by a player who takes rewards.
constexpr std::string_view WAYS_TO_TAKE_REWARDS[] = {"ClaimAllButton", "ClaimButton", "CollectButton"};

/// A question that comes back each time it is closed, as one that asks whether to give up an event's last prizes,
/// is answered by giving up from its third showing on.
constexpr std::string_view GIVING_UP[] = {"QuitButton"};
constexpr int SHOWINGS_BEFORE_GIVING_UP = 3;

/// The chain is given this long to open something else, such as an offer that waits for its video.
constexpr float SETTLING_SECONDS = 2;
constexpr float SECONDS_BETWEEN_TAPS = 0.25f;
/// With no known button in reach for this many tries, any other is tapped.
constexpr int TRIES_BEFORE_GUESSING = 12;

bool IsOnMainScreen()
{
    return ScreenManager::IsAlive() && ScreenManager::instance().currentScreenName() == MainScreen::NAME;
}

bool IsHomeIdle()
{
    if (!IsOnMainScreen() || Fader::instance().isActive())
        return false;
    const MainScreen& screen = MainScreen::instance();
    const HomePanel& panel = screen.homePanel();
    Object& playButton = *panel.Find("ButtonPlay");
    return screen.currentPanel() == MainScreen::PanelType::HOME && panel.IsInputEnabled() && !panel.IsOverlayActive()
        && std::abs(playButton.position().x) < 0.5f && Input::ReachablePoint(playButton);
}

/// The buttons within reach that are no part of the main screen's own furniture, and of the top popup if one is open
/// (a banner in front of it leads nowhere), frontmost first; guess `n` takes the nth of them, round again, since the
/// frontmost may only show a tooltip while the way out lies behind it.
std::optional<Vec2> AnyWayOn(int guess)
{
    const PopupManager& popups = PopupManager::instance();
    const Object* popup = popups.showing() ? &popups.GetCurrentPopup()->object() : nullptr;
    const auto items = Canvas::Collect();
    std::vector<const Button*> buttons;
    std::vector<Vec2> points;
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const Button* button = item->object->GetInParents<Button>();
        if (!button || std::ranges::find(buttons, button) != buttons.end() || (IsOnMainScreen() && item->sortOrder == 0)
            || (popup && !button->object().IsUnder(*popup)))
            continue;
        if (const auto point = Input::ReachablePoint(button->object(), items)) {
            buttons.push_back(button);
            points.push_back(*point);
        }
    }
    if (points.empty())
        return std::nullopt;
    return points[static_cast<size_t>(guess) % points.size()];
}

/// The names of the buttons within reach, frontmost first, for a report of a dead end.
std::string ButtonsWithinReach()
{
    std::vector<std::string> paths;
    std::string names;
    const auto items = Canvas::Collect();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const Button* button = item->object->GetInParents<Button>();
        const bool isNew = button && std::ranges::find(paths, button->object().path()) == paths.end();
        if (isNew && Input::ReachablePoint(button->object(), items)) {
            paths.push_back(button->object().path());
            names += (names.empty() ? "" : ", ") + paths.back();
        }
    }
    return names.empty() ? "nothing" : names;
}

bool TapFirstOf(Driver& driver, std::span<const std::string_view> names)
{
    const auto name = std::ranges::find_if(names, [&](std::string_view each) { return driver.CanTap(each); });
    if (name != names.end())
        driver.Tap(*name);
    return name != names.end();
}

/// How often each way out has been tapped under the window that is on top.
struct Wear {
    std::string top;
    std::map<std::string_view, int> taps;
};

/// A way out tapped this often under one window without leaving it, as a close button that a tutorial over the screen
/// ignores, gives way to the next one in reach.
constexpr int TAPS_BEFORE_ANOTHER_WAY = 6;

bool TapWayOut(Driver& driver, Wear& wear, bool takesRewards)
{
    if (wear.top != driver.top())
        wear = {driver.top(), {}};
    std::vector<std::string_view> ways;
    if (takesRewards)
        ways.assign(std::begin(WAYS_TO_TAKE_REWARDS), std::end(WAYS_TO_TAKE_REWARDS));
    ways.insert(ways.end(), std::begin(WAYS_OUT), std::end(WAYS_OUT));
    std::optional<std::string_view> chosen;
    for (std::string_view name : ways) {
        if (!driver.CanTap(name))
            continue;
        if (!chosen || wear.taps[name] < TAPS_BEFORE_ANOTHER_WAY)
            chosen = name;
        if (wear.taps[name] < TAPS_BEFORE_ANOTHER_WAY)
            break;
    }
    if (!chosen)
        return false;
    // Every way in reach is worn: they are all tried again.
    if (wear.taps[*chosen] >= TAPS_BEFORE_ANOTHER_WAY)
        wear.taps.clear();
    ++wear.taps[*chosen];
    driver.Tap(*chosen);
    return true;
}

/// Where the teams ask for a name, it is the only way on.
bool GiveAName(Driver& driver)
{
    if (driver.top() != "nickname" || driver.CanTap("CloseButton") || !driver.CanTap("NicknameInput"))
        return false;
    driver.Tap("NicknameInput");
    driver.Type("Sunny Otter");
    driver.Tap("ConfirmButton");
    return true;
}

/// The objects that tutorials point with: the pinatas' screen keeps its exit hidden on a first visit until one is
/// broken, and a pinata breaks only by taps on it.
constexpr std::string_view HANDS[] = {"TutorialHand", "TutorialContainer"};

bool Overlap(const Object& one, const Object& other)
{
    const auto* first = one.Get<RectTransform>();
    const auto* second = other.Get<RectTransform>();
    return first && second && first->worldRect().Overlaps(second->worldRect());
}

/// Taps a button of the hand's holder that lies under the hand.
bool FollowTheHand(Driver& driver)
{
    for (std::string_view name : HANDS) {
        for (const Object* hand : driver.FindVisible(name)) {
            for (Button* button : hand->parent()->GetAllInChildren<Button>()) {
                const auto point = Input::ReachablePoint(button->object());
                if (point && Overlap(*hand, button->object())) {
                    driver.TapAt(Display::CanvasToPixel(*point));
                    return true;
                }
            }
        }
    }
    return false;
}

bool TapKnownButton(Driver& driver, int showingsOfTop, Wear& wear, bool takesRewards)
{
    constexpr std::string_view HOME_TAB[] = {"NavBar/HomeButton"};
    constexpr std::string_view CONFIRM[] = {"ConfirmButton"};
    // Closing this question would lead back into the level.
    if (driver.top() == "levelQuitConfirmation" && TapFirstOf(driver, CONFIRM))
        return true;
    // A holiday challenge's start popup is left only by its start button, which leads to its screen.
    constexpr std::string_view START[] = {"StartButton"};
    if (driver.top().starts_with("holidayChallenge") && driver.top().ends_with("Start") && TapFirstOf(driver, START))
        return true;
    // The party's last chance opens on every visit home until it is given up.
    constexpr std::string_view GIVE_UP[] = {"QuitButton"};
    if (driver.top() == "pinataPartyReminderPopup" && TapFirstOf(driver, GIVE_UP))
        return true;
    if (ScreenManager::instance().currentScreenName() == "game" && TapFirstOf(driver, WAYS_OUT_OF_LEVEL))
        return true;
    if (showingsOfTop >= SHOWINGS_BEFORE_GIVING_UP && TapFirstOf(driver, GIVING_UP))
        return true;
    const bool isOnOtherTab = IsOnMainScreen() && MainScreen::instance().currentPanel() != MainScreen::PanelType::HOME;
    return (isOnOtherTab && TapFirstOf(driver, HOME_TAB)) || GiveAName(driver) || TapWayOut(driver, wear, takesRewards)
        || FollowTheHand(driver);
}

bool IsPlaying(const Driver& driver)
{
    return driver.top() == "game" && Level::current() && Level::current()->state() == Level::State::GAME_ON;
}

} // namespace

void Driver::Home(const std::function<bool()>& stop)
{
    WaitFor("the game to load", [this] { return !top().empty(); });
    float idleSeconds = 0;
    int fruitlessTries = 0;
    int triesInLevel = 0;
    std::map<std::string, int> showings;
    Wear wear;
    // With every feature on, the way home may lead through many windows, so the patience is for each one.
    std::string lastTop;
    float waited = 0;
    for (float waitedInAll = 0; idleSeconds < SETTLING_SECONDS; waitedInAll += SECONDS_BETWEEN_TAPS) {
        if (stop && stop())
            return;
        if (top() != lastTop)
            ++showings[top()];
        waited = top() == lastTop ? waited + SECONDS_BETWEEN_TAPS : 0;
        lastTop = top();
        if (waited > 2 * PATIENCE || waitedInAll > 10 * PATIENCE)
            throw DriverError(
                fmt::format("found no way home; \"{}\" is on top, within reach {}", top(), ButtonsWithinReach()));
        if (top() == "game")
            FollowTutorial();
        const bool wasIdle = IsHomeIdle();
        // An ad stands in front of the busy overlay, and waits for a tap.
        const bool isBusy = BusyOverlay::instance().showing() && !CanTap("CloseButton");
        const bool mustWait = wasIdle || Fader::instance().isActive() || isBusy;
        if (IsPlaying(*this) && ++triesInLevel > TRIES_BEFORE_GUESSING) {
            // A tutorial may bar the way out until its level is played.
            Win();
            triesInLevel = 0;
        } else if (mustWait || TapKnownButton(*this, showings[lastTop], wear, m_options.takesRewards)) {
            fruitlessTries = 0;
        } else if (top() == MainScreen::NAME && MainScreen::instance().homePanel().IsOverlayActive()) {
            TapAt(Display::CanvasToPixel(Vec2(0)));
        } else if (++fruitlessTries > TRIES_BEFORE_GUESSING) {
            TapAt(Display::CanvasToPixel(AnyWayOn(fruitlessTries - TRIES_BEFORE_GUESSING - 1).value_or(Vec2(0))));
        }
        Wait(SECONDS_BETWEEN_TAPS);
        idleSeconds = wasIdle && IsHomeIdle() ? idleSeconds + SECONDS_BETWEEN_TAPS : 0;
    }
}

} // namespace rummage
