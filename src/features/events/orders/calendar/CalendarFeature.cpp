/*
 * Three install functions add the calendar managers to a scene, register their components and fill
 * the slots through which the home screen, the endless sale and the weekly challenge reach them.
 * Popups go through a pair of slots: the automatic one lets the manager record a showing and then
 * opens the popup, while the pending one puts the question through a const manager. The remaining
 * slots are asked through lambdas that hold a reference to the manager and read its state at the
 * time of the call.
 */
#include "features/events/orders/calendar/CalendarFeature.h"

#include "app/windows/PopupManager.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/events/challenges/weekly/WeeklyTitleDress.h"
#include "features/events/orders/calendar/BirthdayWeekManager.h"
#include "features/events/orders/calendar/BirthdayWeekPopup.h"
#include "features/events/orders/calendar/CountdownEventManager.h"
#include "features/events/orders/calendar/CountdownEventPopup.h"
#include "features/events/orders/calendar/SeasonalEventManager.h"
#include "features/events/orders/calendar/SeasonalEventSaleButton.h"
#include "features/events/orders/calendar/SeasonalEventSalePopup.h"
#include "features/sales/offers/endless/EndlessSaleDress.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"

namespace rummage {
namespace {

constexpr std::string_view SALE_DEEP_LINK = "seasonal_booster_sale";

/// Whatever the chain opened, the panel looks again once it has closed.
Callback<bool, const Params&> RefreshOnClose(HomePanel& panel)
{
    return {&panel, [&panel] { panel.Refresh(); }};
}

// Dereferences the current event unchecked, so a caller must first have seen HandleSalePopup() or
// IsSaleActive() return true; both are false without a current event. Closing this popup refreshes
// the panel's buttons instead of the whole panel.
void OpenSalePopup(const SeasonalEventManager& seasonal, HomePanel& panel)
{
    PopupManager::instance().Show(seasonal.current()->salePopupID, {&panel, [&panel] { panel.RefreshButtons(); }});
}

std::optional<EndlessSaleDress> DressOfEndlessSale(const SeasonalEventManager& seasonal)
{
    if (!seasonal.IsEventActive())
        return std::nullopt;
    const SeasonalEventProperties& event = *seasonal.current();
    // One of the two is enough for a dress; the other is then handed on empty.
    if (event.endlessPopupID.empty() && event.endlessButtonPrefab.empty())
        return std::nullopt;
    return EndlessSaleDress{
        .popupID = event.endlessPopupID, .seasonalID = event.id, .buttonIcon = event.endlessButtonPrefab};
}

std::optional<std::string> WeeklyTitle(const SeasonalEventManager& seasonal)
{
    // The order matters: IsEventActive() is false without a current event, so the right-hand side
    // never dereferences null.
    if (!seasonal.IsEventActive() || seasonal.current()->weeklyChallengeTitle.empty())
        return std::nullopt;
    return seasonal.current()->weeklyChallengeTitle;
}

// Start and end share this handler because the panel reads the new state itself, so the event
// passed in is not needed. An event can start or end while no home panel exists, hence the null
// test.
void RefreshHome(const SeasonalEventProperties&)
{
    if (HomePanel* panel = HomePanel::existing())
        panel->Refresh();
}

/// A calendar week's slots of the chain: its popup of the day, due once a day.
template <class Week>
void FillDayPopup(std::string_view slot, Week& week)
{
    HomeHooks::autoPopups.Fill(slot, week, [](Week& manager, HomePanel& panel) {
        // HandlePopup() may record the showing, so it is called just where the popup is then
        // opened. The result tells whether this slot has opened something.
        if (!manager.HandlePopup())
            return false;
        PopupManager::instance().Show(Week::POPUP, RefreshOnClose(panel));
        return true;
    });
    HomeHooks::pendingPopups.Fill(
        slot, week, [](const Week& manager, HomePanel&) { return manager.IsGoingToShowPopup(); });
}

} // namespace

void InstallSeasonalEvents(Scene& scene)
{
    Components::Register<SeasonalEventSaleButton, SeasonalEventSalePopup>();
    auto& seasonal = scene.AddManager<SeasonalEventManager>();
    SeasonalEventManager::OnStarted.Subscribe(&seasonal, RefreshHome);
    SeasonalEventManager::OnEnded.Subscribe(&seasonal, RefreshHome);

    HomeHooks::buttons.Fill(
        "seasonalEventSale", {"Calendar/SeasonalEventSaleButton", PLACEMENT::RIGHT, "SEASONAL_EVENT_SALE"});
    HomeHooks::autoPopups.Fill("seasonalEventSale", seasonal, [](SeasonalEventManager& sale, HomePanel& panel) {
        if (!sale.HandleSalePopup())
            return false;
        OpenSalePopup(sale, panel);
        return true;
    });
    HomeHooks::pendingPopups.Fill("seasonalEventSale", seasonal,
        [](const SeasonalEventManager& sale, HomePanel&) { return sale.IsGoingToShowPopup(); });
    // A deep link to the sale counts as pending even if today's automatic popup has already been
    // shown, so this tests IsSaleActive() and not IsGoingToShowPopup().
    HomeHooks::pendingPopups.Fill(
        "seasonalEventSaleRequest", seasonal, [](const SeasonalEventManager& sale, HomePanel& panel) {
            return sale.IsSaleActive() && panel.requests().Get<std::string>("show") == SALE_DEEP_LINK;
        });
    HomeHooks::showRequests.Fill("seasonalEventSale", {SALE_DEEP_LINK, [&seasonal](HomePanel& panel) {
                                                           if (!seasonal.IsSaleActive())
                                                               return;
                                                           // The result is ignored on purpose: the player asked
                                                           // for the popup, so it opens either way. The call
                                                           // still records the showing if today's is due, which
                                                           // keeps the automatic popup from following on the
                                                           // same day.
                                                           seasonal.HandleSalePopup();
                                                           OpenSalePopup(seasonal, panel);
                                                       }});

    // These are functions and not values, so the dress and the title follow whichever event is
    // current when they are asked for, and fall away when it ends.
    EndlessSaleDress::dresses.Fill("seasonalEvent", [&seasonal] { return DressOfEndlessSale(seasonal); });
    WeeklyTitleDress::titles.Fill("seasonalEvent", [&seasonal] { return WeeklyTitle(seasonal); });
}

void InstallCountdownWeek(Scene& scene)
{
    Components::Register<CountdownEventPopup>();
    FillDayPopup("countdownEvent", scene.AddManager<CountdownEventManager>());
}

void InstallBirthdayWeek(Scene& scene)
{
    Components::Register<BirthdayWeekPopup>();
    auto& birthday = scene.AddManager<BirthdayWeekManager>();
    FillDayPopup("birthdayWeek", birthday);
    HomeHooks::levelCounterLooks.Fill("birthdayWeek", [&birthday] {
        return birthday.ShowLevelCounter() ? std::optional<std::string>(BirthdayWeekManager::LEVEL_COUNTER_PREFAB)
                                           : std::nullopt;
    });
    // There is no dress until the feature is unlocked. After that the template stays the same and
    // just the idle state changes on the birthday itself.
    HomeHooks::playButtonDresses.Fill("birthdayWeek", [&birthday]() -> std::optional<PlayButtonDress> {
        if (!birthday.isUnlocked())
            return std::nullopt;
        return PlayButtonDress{.templateName = std::string(BirthdayWeekManager::PLAY_BUTTON_DRESS),
            .idleState = std::string(birthday.InBirthdayDay() ? BirthdayWeekManager::PLAY_BUTTON_IDLE_ON_THE_DAY
                                                              : BirthdayWeekManager::PLAY_BUTTON_IDLE)};
    });
}

} // namespace rummage
