// The automatic popup chain, and the rows of it that belong to no feature.
#include "app/windows/PopupManager.h"
#include "backend/FeatureManagerBase.h"
#include "base/Clock.h"
#include "base/managers/InitializationManager.h"
#include "config/Config.h"
#include "engine/Application.h"
#include "engine/scene/Time.h"
#include "engine/ui/pointer/Input.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "home/HomePanelWidget.h"
#include "home/MainScreen.h"
#include "home/NavBar.h"
#include "home/buttons/HomeButtonOrders.h"
#include "home/buttons/HomePanelButtonBase.h"
#include "home/play/MainScreenSeasonalEventHandler.h"
#include "profile/Profile.h"
#include "profile/economy/ProfileLives.h"

#include <algorithm>

namespace rummage {
namespace {

// Answers true for any non-empty request, even one that no row knows, so an unknown name still
// uses up this turn of the chain. An empty one answers false and lets the next row be asked.
bool HandleShowRequest(HomePanel& panel)
{
    const auto request = panel.requests().Get<std::string>("show");
    if (request.empty())
        return false;
    // Emptied before the rows run, so that the same request is not met twice and one set by a row
    // is not wiped.
    panel.requests().Set("show", std::string());
    // The request comes from outside and may name anything.
    for (const auto& filled : HomeHooks::showRequests) {
        if (filled.value.show == request)
            filled.value.meet(panel);
    }
    return true;
}

// Asks the rows in order until one acts. If the first of four answers SKIPS_TO_NICKNAME and the
// third is "nickname", the second is passed over and the third asked. The fourth is asked too if
// "nickname" then merely passes, since each answer sets the skipping anew.
bool CheckUnskippableAutoPopups(HomePanel& panel)
{
    bool isSkipping = false;
    for (const auto& step : HomeHooks::unskippablePopups) {
        if (isSkipping && step.name != "nickname")
            continue;
        const StepAnswer answer = step.value(panel);
        isSkipping = answer.kind == StepAnswer::SKIPS_TO_NICKNAME;
        // A skip is not a popup shown, so it must not end the walk here.
        if (answer && !isSkipping)
            return true;
    }
    return false;
}

/// The show parameter by which another window asks the panel to tap one of its side buttons for the player.
constexpr std::string_view TAP_REQUEST = "tap";

std::string RequestedTap(HomePanel& panel)
{
    return panel.requests().Get<std::string>(TAP_REQUEST);
}

/// A row that acts once on a flag among the show parameters.
auto OnRequest(const char* key, void (*act)(HomePanel&))
{
    // Only the pointer is kept, so `key` must outlive the row, as a literal does.
    return [key, act](HomePanel& panel) {
        const bool isRequested = panel.TakeRequest(key);
        if (isRequested)
            act(panel);
        return isRequested;
    };
}

/// Adds the frame's time; true, and starts again, once it has run past `interval`.
bool Elapses(float& timer, float interval)
{
    // Unscaled, so a changed time scale neither slows nor stops the timer.
    timer += Time::unscaledDeltaTime();
    if (timer <= interval)
        return false;
    // The excess is dropped: with an interval of 5, a timer at 5.02 starts again from 0, not from
    // 0.02.
    timer = 0;
    return true;
}

} // namespace

void HomePanel::FillOwnSlots()
{
    using namespace HomeHooks;
    screenMoves.Fill("gameplay", {.screen = "game", .hidesBanner = false});
    introAnimations.Fill("countUps", &HomePanel::CountUpStep);
    unskippablePopups.Fill("showRequest", HandleShowRequest);
    autoPopups.Fill("tapRequest", [](HomePanel& panel) {
        const std::string control = RequestedTap(panel);
        if (control.empty())
            return false;
        // Cleared before the tap, which may itself leave a new request.
        panel.requests().Set(std::string(TAP_REQUEST), std::string());
        panel.Tap(control);
        return true;
    });

    // The whole unskippable list stands as a single row of this chain.
    autoPopups.Fill("unskippable", CheckUnskippableAutoPopups);
    // This row shows nothing; its true merely takes the turn that a popup would have had.
    autoPopups.Fill("skipOnEnter", &HomePanel::SkipAutoPopupsOnEnter);
    autoPopups.Fill("autoPreGame", &HomePanel::CheckAutoPreGamePopup);
    autoPopups.Fill("outOfLives", &HomePanel::CheckOutOfLives);
    autoPopups.Fill(
        "preGameRequest", OnRequest("ShowPreGamePopup", [](HomePanel& panel) { panel.OnButtonClicked("ButtonPlay"); }));
    // MainScreen listens to this event while it is shown and answers with ForceTeamsPanel.
    autoPopups.Fill("teamsPanelRequest", OnRequest("ShowTeamsPanel", [](HomePanel&) { OnJoinTeamPressed.Raise(); }));
}

void HomePanel::CheckAutoPopups()
{
    if (Input::TakeBack()) {
        const auto quitIfConfirmed = [](bool canceled) {
            if (!canceled)
                Application::Quit();
        };
        PopupManager::instance().Show("quitConfirmation", {this, quitIfConfirmed});
    }

    const StepAnswer answer = HomeHooks::autoPopups.First(*this);
    // ACTED_WITHOUT_LIKE_US_SKIP matches neither branch: that turn leaves the like-us popup alone
    // and runs no idle animation.
    if (answer.kind == StepAnswer::ACTED) {
        HomeHooks::skipLikeUs();
    } else if (answer.kind == StepAnswer::PASSED) {
        // One turn with nothing to do withdraws the out-of-lives offer, so it does not spring up
        // later while the panel rests.
        m_canShowAutoOutOfLivesPopup = false;
        HandleButtonsIdleAnimation();
    }
}

// Read in two places: as a row of the chain, and by StartIntro, which then leaves out the intro's
// rewards.
bool HomePanel::SkipAutoPopupsOnEnter() const
{
    return !m_enteredGameScreenOnce && Config::instance().GetValue("general.skipAutoPopupsOnEnter", false);
}

bool HomePanel::CheckAutoPreGamePopup()
{
    // The flag is read and lowered in one step, so each raising opens the popup once.
    if (!std::exchange(m_autoPreGamePopup, false))
        return false;
    ShowPreGamePopup();
    return true;
}

void HomePanel::EnableAutoOpenPreGamePopupWithDelay(float seconds)
{
    // Only raises the flag; the popup opens on a later turn of the chain, when
    // CheckAutoPreGamePopup is asked.
    After(seconds, [this] { m_autoPreGamePopup = true; });
}

bool HomePanel::CheckOutOfLives()
{
    const ProfileLives& lives = Profile::instance().lives();
    // Reading "backFromLevel" this way does not use it up, so the member flag is what keeps the
    // offer from repeating. Lives must be at zero with any unlimited time already over.
    const bool isDue = m_canShowAutoOutOfLivesPopup && m_requests.Get<bool>("backFromLevel")
        && lives.unlimitedEndTime < Clock::now() && lives.count == 0
        && Config::instance().GetValue("lives.autoOpenOutOfLives", false);
    if (!isDue)
        return false;
    m_canShowAutoOutOfLivesPopup = false;
    const auto playIfRefilled = [this](bool canceled) {
        if (!canceled)
            ShowPreGamePopup();
    };
    PopupManager::instance().Show("getMoreLives", {this, playIfRefilled}, {{"from_level", false}});
    return true;
}

// Runs only on turns when the chain passes, so the three timers stand still, without being reset,
// while popups keep acting.
void HomePanel::HandleButtonsIdleAnimation()
{
    if (Elapses(m_idleTimers.buttons, DURATION_BETWEEN_BUTTONS_IDLE_ANIMATION))
        m_buttons.AnimateNextIdleButton();
    if (Elapses(m_idleTimers.suitcase, DURATION_BETWEEN_SUITCASE_IDLE_ANIMATION))
        m_seasonalEventHandler->Animate(true);
    if (Elapses(m_idleTimers.shopIcon, DURATION_BETWEEN_SHOP_ICON_IDLE_ANIMATION))
        m_mainScreen->navBar().PlayStoreIconAnim();
}

int HomePanel::CountAutoPopupsToShow()
{
    int count = 0;
    // Each manager's yes adds one: two managers and one pending row make 3. Nothing is opened by
    // asking, so StartIntro can count ahead of the chain.
    for (const auto* manager : InitializationManager::instance().GetManagersOfType<FeatureManagerBase>())
        count += manager->isGoingToShowPopup();
    for (const auto& question : HomeHooks::pendingPopups)
        count += question.value(*this);
    return count;
}

bool HomePanel::AnyButtonGoingToGiveGift() const
{
    return std::ranges::any_of(m_buttons.In(HomeButtonOrders::GIFTS), &HomePanelButtonBase::isGoingToShowPopupOrScreen)
        || std::ranges::any_of(
            m_widgets, [](const Ref<HomePanelWidget>& widget) { return widget->isGoingToShowPopupOrScreen(); });
}

} // namespace rummage
