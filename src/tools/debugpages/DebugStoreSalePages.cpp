/*
 * Builds the debug pages with which a tester inspects, resets and starts the store's sales. The
 * pages share a pattern: a row's callback changes the saved profile data or calls the sale's
 * manager, and several pages then move the debug clock so that a sale's start time has passed.
 * After such a jump the flash, general and seasonal pages have their manager refresh its status,
 * since the manager must work out the running sale from the new time. Sale state lives in the
 * profile and in the manager singletons, so the pages hold little of their own. Label and value
 * rows mostly take callbacks that read this state when asked, not values copied while the page is
 * built.
 */
#include "tools/debugpages/DebugStoreSalePages.h"

#include "backend/OnlineTimeManager.h"
#include "engine/scene/Scene.h"
#include "features/sales/offers/star/StarSaleManager.h"
#include "features/sales/storesales/flash/FlashSaleManager.h"
#include "features/sales/storesales/general/GeneralStoreSaleManager.h"
#include "features/sales/storesales/inactivepayers/InactivePayersSaleManager.h"
#include "features/sales/storesales/removeads/RemoveAdsSaleManager.h"
#include "features/sales/storesales/seasonal/SeasonalStoreSaleManager.h"
#include "features/sales/storesales/unlimitedlives/UnlimitedLivesSaleManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/sales/ProfileFlashSale.h"
#include "profile/sales/ProfileGeneralStoreSale.h"
#include "profile/sales/ProfileStarSale.h"
#include "profile/sales/ProfileStoreOffers.h"
#include "store/page/StoreContent.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugDateTimeControl.h"
#include "tools/debugmenu/controls/DebugHeaderControl.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"
#include "tools/debugmenu/controls/DebugToggleSwitchControl.h"
#include "tools/debugmenu/controls/DebugValueControl.h"
#include "tools/debugpages/common/DebugClockJump.h"
#include "tools/debugpages/common/DebugSavedRows.h"

#include <algorithm>
#include <fmt/core.h>
#include <regex>

namespace rummage {
namespace {

const char* YesNo(bool value)
{
    return value ? "Yes" : "No";
}

const char* TrueFalse(bool value)
{
    return value ? "True" : "False";
}

/// A date row that writes the profile's field and saves it at once.
void CreateSavedDateRow(Object& parent, const std::string& title, DateTime& field, bool isTop, bool isBottom)
{
    // Both callbacks keep a reference to the field, not a copy, so the field must outlive the row.
    // Pass only members of long-lived objects such as the profile, never a local variable.
    DebugDateTimeControl::Create(
        parent, title, [&field] { return field; },
        [&field](DateTime date) {
            field = date;
            Profile::Save();
        },
        {.isTop = isTop, .isBottom = isBottom});
}

/// The store page shows the sales as they now are, if it is open.
void RefreshStore()
{
    // With no store page in the scene the search yields nothing and the loop does not run, so
    // callers need not check whether the store is open.
    for (StoreContent* content : Scene::instance().root().GetAllInChildren<StoreContent>())
        content->Refresh();
}

ProfileStarSale& SavedStarSale()
{
    return Profile::instance().starSale();
}

ProfileFlashSale& SavedFlashSale()
{
    return Profile::instance().flashSale();
}

} // namespace

// Star sale

void DebugStarSalePopup::CreateControls(Object& parent)
{
    StarSaleManager& stars = StarSaleManager::instance();
    // Handed to the buttons as a callable, not as a bool, so the manager's state can be asked
    // again after the page has been built.
    const auto isEnabled = [&stars] { return stars.isEnabled(); };
    DebugHeaderControl::Create(parent, "Star Sale");
    DebugButtonControl::Create(parent, "Start New", [this] { StartNew(); }, {.isEnabled = isEnabled, .isTop = true});
    DebugButtonControl::Create(parent, "Reset",
        [this] {
            // The event is cleared and saved before Reload, so whatever the page reads while
            // reloading is already the cleared state.
            SavedStarSale().ResetEvent();
            Profile::Save();
            ShowToast("Star Sale profile data reset");
            Reload();
        },
        {.isEnabled = isEnabled, .isBottom = true});

    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Event");
    DebugLabelControl::Create(
        parent, "Manager Running", [&stars] { return YesNo(stars.isRunning()); }, true);
    DebugLabelControl::Create(parent, "Manager Expired", [&stars] { return YesNo(stars.isExpired()); });
    DebugLabelControl::Create(
        parent, "Config Start (UTC)", [&stars] { return DebugLabelControl::FormatDate(stars.startDateUtc()); });
    DebugLabelControl::Create(
        parent, "Config End (UTC)", [&stars] { return DebugLabelControl::FormatDate(stars.endDateUtc()); }, false,
        true);
    // These two rows edit the dates saved in the profile, while the two labels above show the
    // manager's dates and cannot be edited.
    CreateSavedDateRow(parent, "Profile Start", SavedStarSale().startTime, true, false);
    CreateSavedDateRow(parent, "Profile End", SavedStarSale().endTime, false, true);
    CreateProgressRows(parent);
    CreateFlagRows(parent);
}

// The clock jump is relative: the gap between now and the start, plus one second so that the time
// lands just past the start and not exactly on it. A start 2 hours ahead gives a jump of 2 hours
// and 1 second; a start already reached gives none.
void DebugStarSalePopup::StartNew()
{
    StarSaleManager& stars = StarSaleManager::instance();
    SavedStarSale().ResetEvent();
    SavedStarSale().startTime = stars.startDateUtc();
    SavedStarSale().endTime = stars.endDateUtc();
    // The reset has just cleared the dates that both read, so this moves the clock only once the manager has
    // scheduled a new event.
    if (const DateTime now = OnlineTimeManager::instance().utcNow(); now < SavedStarSale().startTime)
        DebugClockJump::JumpBy(SavedStarSale().startTime - now + TimeSpan::FromSeconds(1));
    Profile::Save();
    ShowToast("Star Sale started");
    Reload();
}

// Both setters raise negative input to 0, so a typed -5 is stored as 0. The upper limit is not
// checked in the setters; it is passed to the control as maxValue.
void DebugStarSalePopup::CreateProgressRows(Object& parent)
{
    constexpr int MAXIMUM_STARS = 9999;
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Progress");
    DebugValueControl::Create(
        parent, "Previous Stars", [] { return SavedStarSale().previousStars; },
        [](int stars) {
            SavedStarSale().previousStars = std::max(stars, 0);
            Profile::Save();
        },
        {.resetValue =
                [] {
                    SavedStarSale().previousStars = 0;
                    Profile::Save();
                },
            .maxValue = MAXIMUM_STARS,
            .isTop = true});
    DebugValueControl::Create(
        parent, "Current Stars", [] { return SavedStarSale().currentStars; },
        [](int stars) {
            SavedStarSale().currentStars = std::max(stars, 0);
            // Keeps the previous count from exceeding the current one when the current one is
            // lowered. With 8 previous and 10 current stars, setting current to 5 makes both 5;
            // setting it to 20 leaves previous at 8.
            SavedStarSale().previousStars = std::min(SavedStarSale().previousStars, SavedStarSale().currentStars);
            Profile::Save();
        },
        {.resetValue =
                [] {
                    // Resetting the current count also resets the previous one, for the same
                    // reason as in the setter: a previous count above 0 would exceed the new
                    // current count.
                    SavedStarSale().currentStars = 0;
                    SavedStarSale().previousStars = 0;
                    Profile::Save();
                },
            .maxValue = MAXIMUM_STARS,
            .isBottom = true});
}

// The tier count comes from the manager's current event and the claimed flags from the profile, so
// the two lengths can differ until one of the claim buttons rewrites the flags.
void DebugStarSalePopup::CreateFlagRows(Object& parent)
{
    const auto tierCount = [] { return StarSaleManager::instance().current().tiersTarget.size(); };
    // The buttons below capture this lambda by value, because it is a local that is gone once the
    // method returns, long before a button is pressed.
    const auto claimAll = [this, tierCount](bool claimed, const char* toast) {
        // Replaces the whole list and does not just flip its entries, so its length matches the
        // current tiers afterwards. With 5 tiers the label reads "5/5" after claiming and "0/5"
        // after the reset.
        SavedStarSale().rewardsClaimed.assign(tierCount(), claimed);
        Profile::Save();
        ShowToast(toast);
        Reload();
    };
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Flags");
    CreateSavedFlagRow(parent, "Tutorial Shown", SavedStarSale().tutorialShown, true, false);
    CreateSavedFlagRow(parent, "Bought Promotion", SavedStarSale().boughtPromotion, false, false);
    DebugLabelControl::Create(parent, "Rewards Claimed", [tierCount] {
        return fmt::format("{}/{}", std::ranges::count(SavedStarSale().rewardsClaimed, true), tierCount());
    });
    DebugButtonControl::Create(
        parent, "Claim All Rewards", [claimAll] { claimAll(true, "All rewards marked as claimed"); });
    DebugButtonControl::Create(
        parent, "Reset Rewards Claimed", [claimAll] { claimAll(false, "Rewards claimed reset"); }, false, true);
}

// Flash sale

void DebugFlashSalePopup::CreateControls(Object& parent)
{
    FlashSaleManager& flash = FlashSaleManager::instance();
    DebugButtonControl::Create(
        parent, "Reset all",
        [this, &flash] {
            // The order matters: the saved sale data is cleared and the clock put back first, and
            // only then does the manager refresh, so that its status follows from the cleared data
            // and the restored time.
            SavedFlashSale().Reset();
            Profile::Save();
            DebugClockJump::Reset();
            flash.RefreshStatus(true);
            if (m_toggleGroup.list())
                m_toggleGroup.list()->Refresh();
        },
        true, true);
    DebugSpacerControl::Create(parent);
    // Decided once, while the page is being built: without a running sale the restart and
    // end-of-event buttons are not created at all.
    if (flash.hasSale())
        CreateCurrentSaleRows(parent);

    m_toggleGroup.Create(
        parent,
        [&flash] {
            std::vector<DebugDatedList::Record> records;
            for (const FlashSaleManager::Sale& sale : flash.sales())
                records.push_back({sale.id, sale.startTime});
            // One record per configured sale, made of its id and start time. The id is what comes
            // back to JumpTo when an entry is chosen, and an empty id stands for no running sale.
            return records;
        },
        [&flash] { return flash.hasSale() ? SavedFlashSale().currentSaleId : std::string(); },
        [this](const std::string& id) { JumpTo(id); });

    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Passed Sales");
    const std::vector<std::string>& passed = SavedFlashSale().passedSales;
    // A single passed sale is both the top and the bottom row. With an empty list the loop is
    // skipped and just the header remains.
    for (size_t i = 0; i < passed.size(); ++i)
        DebugLabelControl::Create(parent, passed[i], {.isTop = i == 0, .isBottom = i + 1 == passed.size()});
}

void DebugFlashSalePopup::CreateCurrentSaleRows(Object& parent)
{
    DebugLabelControl::Create(parent, "Current Sale: " + SavedFlashSale().currentSaleId, {.isTop = true});
    DebugButtonControl::Create(parent, "Restart current", [this] {
        FlashSaleManager& flash = FlashSaleManager::instance();
        // Asked again on each press, because the sale that was running when the button was created
        // may have ended or been reset since then.
        if (!flash.hasSale())
            return;
        // A copy, not a reference: Restart works on the same profile object that holds
        // currentSaleId, so a reference could change in the middle of the call.
        const std::string id = SavedFlashSale().currentSaleId;
        ShowToast(id + " was restarted");
        SavedFlashSale().Restart(id);
        Profile::Save();
        flash.RefreshStatus(true);
        if (m_toggleGroup.list())
            m_toggleGroup.list()->Refresh();
        RefreshStore();
    });
    DebugButtonControl::Create(
        parent, "To the end of event",
        [] {
            // Stops one minute short of the end, leaving time to watch the sale expire. With 3
            // hours left the clock moves 2 hours and 59 minutes. Nothing happens when there is no
            // current sale.
            if (const FlashSaleManager::Sale* sale = FlashSaleManager::instance().currentSale())
                DebugClockJump::JumpBy(sale->timeLeft() - TimeSpan::FromMinutes(1));
        },
        false, true);
    DebugSpacerControl::Create(parent);
}

// Moves the clock to the start of the chosen sale, then refreshes the manager and after it the
// open store page. An empty or unknown id, or a jump that reports failure, leaves both as they
// are.
void DebugFlashSalePopup::JumpTo(const std::string& saleId)
{
    FlashSaleManager& flash = FlashSaleManager::instance();
    const auto sale = std::ranges::find(flash.sales(), saleId, &FlashSaleManager::Sale::id);
    // The order of the tests is essential: the iterator is dereferenced for its start time only
    // after the comparison with end() has shown that the sale was found.
    if (saleId.empty() || sale == flash.sales().end() || !DebugClockJump::JumpTo(sale->startTime))
        return;
    flash.RefreshStatus(true);
    RefreshStore();
}

// General store sale

void DebugGeneralStoreSalePopup::CreateControls(Object& parent)
{
    GeneralStoreSaleManager& general = GeneralStoreSaleManager::instance();
    DebugToggleSwitchControl::Create(
        parent, "Sale Active", [&general] { return general.IsActive(); },
        [this, &general](bool isOn) {
            // Switching off always goes through, while switching on can be refused by the manager,
            // so the toast appears only when ForceActivateStoreSale reports success.
            if (!isOn)
                general.ForceDisableStoreSale();
            else if (general.ForceActivateStoreSale())
                ShowToast("Current sale was reset and started a debug sale");
        },
        true, false);
    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            Profile::instance().generalStoreSale().Reset();
            Profile::Save();
            ShowToast("General Store Sale were reset");
        },
        false, true);
    DebugSpacerControl::Create(parent);

    const auto& events = general.preDefinedEvents();
    // With no predefined events there is nothing to choose from, so the page ends here with a
    // header that says so.
    if (events.empty()) {
        DebugHeaderControl::Create(parent, "No Predefined events");
        return;
    }
    DebugHeaderControl::Create(parent, "Current Sale");
    // "None" carries an empty id, the same value the getter below returns when no matching sale is
    // running and the one JumpTo takes as "no event".
    std::vector<DebugTextChoice::Option> options{{"None", ""}};
    for (const GeneralStoreSalePreDefinedEntry& event : events)
        options.push_back({event.id, event.id});
    DebugTextChoice::Create(
        parent, std::move(options),
        [] {
            // A running sale is saved under the event id followed by an underscore and digits, and
            // the first group cuts that suffix off to find the option. "spring_12" selects
            // "spring". The part before the underscore may hold only letters and digits. Being
            // static, the pattern is compiled once and not on every query.
            static const std::regex DATED_ID("^([a-zA-Z0-9]+)_\\d+$");
            const ProfileGeneralStoreSale& saved = Profile::instance().generalStoreSale();
            std::smatch match;
            if (saved.isSaleRunning && std::regex_match(saved.currentSaleId, match, DATED_ID))
                return match[1].str();
            return std::string();
        },
        [this](const std::string& id) { JumpTo(id); }, true, true);
}

// Moves the clock to just after the next start of the chosen event and lets the manager choose its
// sale afresh. An empty or unknown id keeps the target equal to the base, so the jump is zero and
// the clock simply returns to undisplaced time.
void DebugGeneralStoreSalePopup::JumpTo(const std::string& eventId)
{
    GeneralStoreSaleManager& general = GeneralStoreSaleManager::instance();
    OnlineTimeManager& clock = OnlineTimeManager::instance();
    // Taking the debug offset out of the current time gives the time as it would be without
    // earlier jumps, so the event's next start is searched from there and not from an already
    // shifted date.
    const DateTime base = clock.utcNow() - clock.offset();
    DateTime target = base;
    const auto& events = general.preDefinedEvents();
    if (const auto event = std::ranges::find(events, eventId, &GeneralStoreSalePreDefinedEntry::id);
        !eventId.empty() && event != events.end())
        target = event->GetStartTime(base, GeneralStoreSalePreDefinedEntry::ERelativeToTimePoint::AFTER).AddSeconds(1);
    // The reset must come before the jump, because the distance is measured from the undisplaced
    // time. If an old offset of 3 days stayed in place, an event 5 days ahead would put the clock
    // 8 days ahead.
    DebugClockJump::Reset();
    DebugClockJump::JumpBy(target - base);
    // The old sale is dropped after the clock has moved and before the refresh, so that it does
    // not survive into the new time.
    general.ForceResetCurrentSale();
    general.RefreshStatus(false);
    Reload();
}

// Seasonal store sale

void DebugSeasonalStoreSalePopup::CreateControls(Object& parent)
{
    SeasonalStoreSaleManager& seasonal = SeasonalStoreSaleManager::instance();
    DebugHeaderControl::Create(parent, "Current Sale");
    m_toggleGroup.Create(
        parent,
        [&seasonal] {
            std::vector<DebugDatedList::Record> records;
            for (const SeasonalStoreSaleProperties& sale : seasonal.sales())
                records.push_back({sale.id, sale.startTime});
            return records;
        },
        [&seasonal] {
            // The current sale is tested for null before its id is read; an empty id tells the
            // list that no sale is running.
            return seasonal.IsActive() && seasonal.currentSale() ? seasonal.currentSale()->id : std::string();
        },
        [&seasonal](const std::string& id) {
            const auto sale = std::ranges::find(seasonal.sales(), id, &SeasonalStoreSaleProperties::id);
            // Guards the dereference as the flash page does: an empty id, an unknown id or a
            // failed jump ends the call before the manager is refreshed.
            if (id.empty() || sale == seasonal.sales().end() || !DebugClockJump::JumpTo(sale->startTime))
                return;
            seasonal.RefreshStatus(true);
        });
}

// Remove-ads sale

void DebugRemoveAdsSalePopup::CreateControls(Object& parent)
{
    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            ShowToast("Remove Ads Sale reset");
            RemoveAdsSaleManager::instance().ResetSale();
        },
        true, true);
    DebugSpacerControl::Create(parent);
    DebugLabelControl::Create(
        parent, "Already Purchased Sale",
        [] { return TrueFalse(Profile::instance().removeAdsSale().alreadyPurchased); }, true);
    // This value belongs to the player's data, not to the sale's, so it is shown apart from the
    // sale's own purchase flag above.
    DebugLabelControl::Create(
        parent, "Already Got Remove Ads", [] { return TrueFalse(Profile::instance().player().adsRemoved); });
    DebugLabelControl::Create(
        parent, "Current Source Segment", [] { return EnumName(Profile::instance().segmentation().sourceSegment); },
        false, true);
}

// Inactive payers sale

void DebugInactivePayersSalePopup::CreateControls(Object& parent)
{
    // The row callbacks below hold this reference after the method has returned, which relies on
    // the profile keeping its sale object in place.
    ProfileInactivePayersSale& saved = Profile::instance().inactivePayersSale();
    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            ShowToast("Inactive Payers Sale reset");
            InactivePayersSaleManager::instance().ResetSale();
        },
        true, true);
    DebugSpacerControl::Create(parent);
    DebugDateTimeControl::Create(
        parent, "Last Time Popup Showed", [&saved] { return saved.lastDatePopupShown; },
        [&saved](DateTime date) { saved.lastDatePopupShown = date; }, {.isTop = true, .isBottom = true});
    DebugSpacerControl::Create(parent);
    DebugValueControl::Create(
        parent, "Last Level Popup Showed", [&saved] { return saved.lastLevelPopupShown; },
        [&saved](int level) { saved.lastLevelPopupShown = level; }, true, true);
}

// Unlimited-lives sale

void DebugUnlimitedLivesSale::CreateControls(Object& parent)
{
    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            ShowToast("Unlimited Lives Sale reset");
            // The same call that "Start New" makes, but without touching the clock, so the new
            // event begins whenever its own start time comes.
            UnlimitedLivesSaleManager::instance().NewEvent();
        },
        true, false);
    DebugButtonControl::Create(
        parent, "Start New",
        [this] {
            ShowToast("Unlimited Lives Sale Started");
            // NewEvent has to run before the next statement, which reads the start time from the
            // profile and moves the clock by it. The toast is passed as a callback so that the
            // clock helper can report through this page.
            UnlimitedLivesSaleManager::instance().NewEvent();
            DebugClockJump::StartNewAt(Profile::instance().unlimitedLivesSale().startTime,
                [this](const std::string& text) { ShowToast(text); });
        },
        false, true);
}

} // namespace rummage
