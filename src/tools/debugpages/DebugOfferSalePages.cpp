/*
 * Builds the debug pages of six sales, whose buttons reset a sale or move the debug clock into its
 * window. The chain and custom endless pages list dated editions and jump to the start of the one
 * picked; the other pages take the next window from the sale's manager or its profile entry. Rows
 * hold references into the shared profile, so an edit shows in the sale's own data at once. A
 * window has to be calculated before its start is read, and for a picked edition the clock has to
 * move before the status is refreshed and the progress cleared.
 */
#include "tools/debugpages/DebugOfferSalePages.h"

#include "backend/OnlineTimeManager.h"
#include "engine/core/Log.h"
#include "features/sales/offers/chain/ChainSaleManager.h"
#include "features/sales/offers/endless/CustomEndlessSaleManager.h"
#include "features/sales/offers/endless/EndlessSaleManager.h"
#include "features/sales/offers/foodtruck/FoodTruckSaleManager.h"
#include "features/sales/offers/mixandmatch/MixAndMatchSaleManger.h"
#include "features/sales/offers/pickone/PickOneSaleManager.h"
#include "profile/Profile.h"
#include "profile/purchases/ProfilePurchases.h"
#include "profile/sales/ProfileMixAndMatchSale.h"
#include "profile/sales/ProfileOfferSales.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugDateTimeControl.h"
#include "tools/debugmenu/controls/DebugHeaderControl.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"
#include "tools/debugmenu/controls/DebugToggleSwitchControl.h"
#include "tools/debugmenu/controls/DebugValueControl.h"
#include "tools/debugpages/common/DebugClockJump.h"

#include <algorithm>
#include <fmt/core.h>

namespace rummage {
namespace {

/// The products of the chain sale's and the endless sale's paid steps.
std::vector<std::string> ChainSaleProducts()
{
    // RemovePurchases compares by equality, so these must be spelled exactly as the product field
    // of the purchase records.
    return {"chainSale1", "chainSale2", "chainSale3"};
}

std::vector<std::string> EndlessSaleProducts()
{
    constexpr int PAID_STEPS = 13;
    std::vector<std::string> products;
    // Counts from 1 and pads to two digits, so the ids run from endlessSale01 to endlessSale13.
    for (int step = 1; step <= PAID_STEPS; ++step)
        products.push_back(fmt::format("endlessSale{:02}", step));
    return products;
}

/// Forgets every purchase of those products, so that the sale's steps count as not bought.
void RemovePurchases(const std::vector<std::string>& products)
{
    // A product bought several times loses each of its records. The list is changed in memory
    // only; nothing is saved here, and finding no match is no error.
    const size_t removed = std::erase_if(Profile::instance().previousPurchases().purchases,
        [&](const PurchaseRecord& purchase) { return std::ranges::count(products, purchase.product) > 0; });
    Log::Info("Removed {} previous purchases", removed);
}

/// The records of a dated sale's editions.
template <class Manager>
std::vector<DebugDatedList::Record> Editions(const Manager& manager)
{
    std::vector<DebugDatedList::Record> records;
    // The id is what the list hands back to the pick handler, which looks the edition up again
    // with JumpToEdition.
    for (const CatalogueSale& sale : manager.editions())
        records.push_back({sale.id, sale.startTime});
    return records;
}

/// Moves the clock to the start of the edition of that id; false for none.
template <class Manager>
bool JumpToEdition(const Manager& manager, const std::string& id)
{
    // editions() is called twice and the iterators are compared, so it has to return a reference
    // to one and the same container.
    const auto sale = std::ranges::find(manager.editions(), id, &CatalogueSale::id);
    // The order of the tests matters: the end check guards the dereference, and the clock is
    // touched only once an edition has been found.
    return !id.empty() && sale != manager.editions().end() && DebugClockJump::JumpTo(sale->startTime);
}

/// Two cards that the page's hide saves: when the sale's popup last opened by itself, and a count of the sale's.
void CreatePopupAndCountRows(Object& parent, DateTime& lastPopup, const std::string& countTitle, int& count,
    int maxValue = DebugValueControl::DEFAULT_MAX_VALUE)
{
    DebugSpacerControl::Create(parent);
    // The lambdas keep references to the caller's fields and run long after this function has
    // returned. Pass fields that outlive the page, such as those of a profile entry, and not
    // locals.
    DebugDateTimeControl::Create(
        parent, "Last Popup Showed", [&lastPopup] { return lastPopup; },
        [&lastPopup](DateTime date) { lastPopup = date; }, {.isTop = true, .isBottom = true});
    DebugSpacerControl::Create(parent);
    DebugValueControl::Create(
        parent, countTitle, [&count] { return count; }, [&count](int value) { count = value; },
        {.maxValue = maxValue, .isTop = true, .isBottom = true});
}

/// The list of a dated sale's editions, the current one ticked while the sale is on.
template <class Manager, class Entry>
void CreateEditionList(
    DebugDatedList& list, Object& parent, const Manager& manager, const Entry& saved, DebugTextChoice::SetValue pick)
{
    list.Create(
        parent, [&manager] { return Editions(manager); },
        [&manager, &saved] {
            // The stored id alone does not decide the tick: with any status but ACTIVE the empty
            // string stands for no edition.
            return manager.status() == DatedSaleStatus::ACTIVE ? saved.currentSaleID : std::string();
        },
        std::move(pick));
}

/// "Reset" in a card of its own: `toast`, then the profile entry afresh, saved.
void CreateEntryReset(Object& parent, ProfileEntry& entry, std::function<void()> toast)
{
    // The entry is held by reference, while the toast is moved into the handler because the
    // parameter is gone by the time of the press.
    DebugButtonControl::Create(
        parent, "Reset",
        [&entry, toast = std::move(toast)] {
            toast();
            entry.Reset();
            Profile::Save();
        },
        true, true);
}

} // namespace

// Chain sale

void DebugChainSalePopup::CreateControls(Object& parent)
{
    ChainSaleManager& chain = ChainSaleManager::instance();
    ProfileChainSale& saved = Profile::instance().chainSale();
    CreateEntryReset(parent, saved, [this] { ShowToast("Chain Sale was reset"); });
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Current Sale");
    // The pick goes through the member JumpTo, because it also has to refresh the item row that is
    // created further down.
    CreateEditionList(m_toggleGroup, parent, chain, saved, [this](const std::string& id) { JumpTo(id); });
    DebugSpacerControl::Create(parent);
    // Kept in a member because JumpTo zeroes the count without going through this control, which
    // then has to be told to read it again. The upper limit counts the final item too.
    m_itemsCollected = DebugValueControl::Create(
        parent, "Items Collected", [&saved] { return saved.itemsCollected; },
        [&saved](int items) { saved.itemsCollected = items; },
        {.resetValue = [&saved] { saved.itemsCollected = 0; },
            .maxValue = ChainSaleManager::MAX_ITEMS_INCLUDING_FINAL,
            .isTop = true,
            .isBottom = true});
}

void DebugChainSalePopup::JumpTo(const std::string& saleId)
{
    ChainSaleManager& chain = ChainSaleManager::instance();
    // An empty or unknown id, or a jump that fails, leaves the profile and the purchases as they
    // were.
    if (!JumpToEdition(chain, saleId))
        return;
    // Runs after the jump, so that the status is worked out at the edition's start and not at the
    // old time.
    chain.RefreshStatus(true);
    Profile::instance().chainSale().itemsCollected = 0;
    Profile::Save();
    // Progress is held in two places, the item count and the purchase records. Clearing the count
    // alone would leave paid steps counting as bought.
    RemovePurchases(ChainSaleProducts());
    ShowToast("Sale started, items collected has been reset");
    // The list is created before the item row, so the reference is still null until CreateControls
    // has got that far.
    if (m_itemsCollected)
        m_itemsCollected->Refresh();
}

// Custom endless sale

void DebugCustomEndlessSalePopup::CreateControls(Object& parent)
{
    CustomEndlessSaleManager& custom = CustomEndlessSaleManager::instance();
    ProfileCustomEndlessSale& saved = Profile::instance().customEndlessSale();
    CreateEntryReset(parent, saved, [this] { ShowToast("Custom Endless Sale was reset"); });
    CreatePopupAndCountRows(parent, saved.lastForcePopupShowingTime, "Items Collected", saved.itemsCollected);
    DebugSpacerControl::Create(parent);
    DebugToggleSwitchControl::Create(
        parent, "Ignore Warm Up Validation", [&custom] { return custom.ignoreWarmUpValidation; },
        [&custom](bool ignore) {
            // The flag has to be set before the forced refresh, which would otherwise work out the
            // status under the old setting.
            custom.ignoreWarmUpValidation = ignore;
            custom.RefreshStatus(true);
        },
        true, true);
    CreateSaleRows(parent);
}

void DebugCustomEndlessSalePopup::CreateSaleRows(Object& parent)
{
    CustomEndlessSaleManager& custom = CustomEndlessSaleManager::instance();
    ProfileCustomEndlessSale& saved = Profile::instance().customEndlessSale();
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Current Sale");
    // Captures the manager and the entry, which the page only borrows. Without a successful jump
    // it returns before the count is zeroed, so a failed pick costs no progress.
    CreateEditionList(m_toggleGroup, parent, custom, saved, [&custom, &saved](const std::string& id) {
        if (!JumpToEdition(custom, id))
            return;
        custom.RefreshStatus(true);
        saved.itemsCollected = 0;
        Profile::Save();
    });
    DebugSpacerControl::Create(parent);
    DebugToggleSwitchControl::Create(
        parent, "Force Allow All Countries", [&custom] { return custom.forceAllowAllCountries; },
        [&custom](bool allow) { custom.forceAllowAllCountries = allow; }, true, true);
    // The status is read once, while the page is being built. The button below is therefore there
    // only if the sale was running at that moment.
    if (custom.status() != CustomEndlessSaleStatus::ACTIVE)
        return;
    DebugSpacerControl::Create(parent);
    DebugButtonControl::Create(
        parent, "Jump to the end of event",
        [&custom] {
            // The sale is looked up again at the press, since it may have ended after the page was
            // built; null then means no jump. An end at 12:00:00 puts the clock at 11:59:30, and
            // the profile is saved only if the jump succeeded.
            if (const CatalogueSale* sale = custom.currentSale();
                sale && DebugClockJump::JumpTo(sale->endTime - TimeSpan::FromSeconds(30)))
                Profile::Save();
        },
        true, true);
}

// Endless sale

void DebugEndlessSalePopup::CreateControls(Object& parent)
{
    EndlessSaleManager& endless = EndlessSaleManager::instance();
    ProfileEndlessSale& saved = Profile::instance().endlessSale();
    DebugButtonControl::Create(
        parent, "Reset",
        [this, &endless] {
            ShowToast("Endless Sale reset");
            // The purchases go first, so that the new event is calculated without them. "Start
            // New" keeps the purchases and moves the clock instead.
            RemovePurchases(EndlessSaleProducts());
            endless.CalculatesNewEvent();
        },
        true, false);
    DebugButtonControl::Create(
        parent, "Start New",
        [this, &endless, &saved] {
            ShowToast("Endless Sale Started");
            // Has to come before the jump, which reads saved.startTime for the window just
            // calculated.
            endless.CalculatesNewEvent();
            // The window may be kept in the device's time: the clock goes to its start as the sale reads it.
            DebugClockJump::StartNewAt(
                saved.startTime, [this](const std::string& text) { ShowToast(text); },
                [&endless] { return endless.eventNow(); });
        },
        false, true);
    CreatePopupAndCountRows(parent, saved.lastForcePopupShowingTime, "Items Collected", saved.itemsCollected);
}

// Food truck sale

void DebugFoodTruckSalePopup::CreateControls(Object& parent)
{
    // Shared by both buttons. It captures nothing and fetches the manager and the entry at each
    // press, so each handler can hold its own copy.
    const auto restart = [] {
        FoodTruckSaleManager& truck = FoodTruckSaleManager::instance();
        // The old entry is cleared before the new event is prepared, and the restart is announced
        // last, when the status has been refreshed.
        Profile::instance().foodTruckSale().Reset();
        truck.PrepareNewEvent();
        truck.RefreshStatus();
        truck.AnnounceRestart();
    };
    DebugButtonControl::Create(
        parent, "Reset",
        [this, restart] {
            ShowToast("Food Truck Sale reset");
            restart();
        },
        true, false);
    DebugButtonControl::Create(
        parent, "Start New",
        [this, restart] {
            ShowToast("Food Truck Sale started");
            restart();
            // The start is read after restart(), which has reset the entry; a value taken earlier
            // would belong to the previous event.
            DebugClockJump::StartNewAt(
                Profile::instance().foodTruckSale().startTime, [this](const std::string& text) { ShowToast(text); });
        },
        false, true);
}

// Pick-one sale

void DebugPickOneSalePopup::CreateControls(Object& parent)
{
    PickOneSaleManager& pickOne = PickOneSaleManager::instance();
    DebugButtonControl::Create(
        parent, "Reset",
        [this, &pickOne] {
            ShowToast("Pick One Sale reset");
            pickOne.CalculatesNewEvent();
        },
        true, false);
    // A zero margin puts the clock exactly on the start; the next button uses the same path with
    // 30 seconds.
    DebugButtonControl::Create(parent, "Start New", [this] { StartAtMargin("Pick One Sale Started", TimeSpan::ZERO); });
    DebugButtonControl::Create(
        parent, "Rewind to 30 Sec. Before Start",
        [this] { StartAtMargin("Pick One Sale Will be Started in 30 sec", TimeSpan::FromSeconds(30)); }, false, true);
    DebugSpacerControl::Create(parent);
    DebugButtonControl::Create(
        parent, "Mark As Picked",
        [this, &pickOne] {
            ShowToast("You've Picked One Sale!");
            pickOne.MarkClaimed();
        },
        true, true);

    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Next event (UTC)");
    DateTime start;
    DateTime end;
    // Fills the two locals, from which the labels below take fixed text. The dates shown are those
    // of the moment the page was built.
    pickOne.CalculateNewEventDate(start, end);
    constexpr const char* FORMAT = "yyyy-MM-dd, HH:mm:ss";
    DebugLabelControl::Create(parent, "Start", {.text = start.ToString(FORMAT), .isTop = true});
    DebugLabelControl::Create(parent, "End", {.text = end.ToString(FORMAT), .isBottom = true});
    DebugSpacerControl::Create(parent);
    // One recorded purchase of whatever kind is enough to count as a payer. For a non-payer the
    // coins row is left out, so this label becomes the bottom row of the card.
    const bool isPayer = !Profile::instance().previousPurchases().purchases.empty();
    DebugLabelControl::Create(
        parent, "User is payer:", {.text = isPayer ? "True" : "False", .isTop = true, .isBottom = !isPayer});
    if (isPayer)
        DebugLabelControl::Create(parent,
            "Highest Coins Purchased:", {.text = std::to_string(pickOne.HighestCoinsPurchased()), .isBottom = true});
}

void DebugPickOneSalePopup::StartAtMargin(const std::string& toast, TimeSpan margin)
{
    ShowToast(toast);
    // The new event is calculated first, since the start is read from the profile entry on the
    // next line.
    PickOneSaleManager::instance().CalculatesNewEvent();
    const DateTime start = Profile::instance().pickOneSale().startTime;
    // A start before EARLIEST is handed on unshifted, so that no margin is taken from an unset
    // date. Otherwise a start at 12:00:00 with a margin of 30 seconds gives 11:59:30.
    DebugClockJump::StartNewAt(start < DebugClockJump::EARLIEST ? start : start - margin,
        [this](const std::string& text) { ShowToast(text); });
}

// Mix-and-match sale

void DebugMixAndMatchSalePopup::CreateControls(Object& parent)
{
    MixAndMatchSaleManger& mix = MixAndMatchSaleManger::instance();
    ProfileMixAndMatchSale& saved = Profile::instance().mixAndMatch();
    DebugButtonControl::Create(
        parent, "Reset",
        [this, &mix, &saved] {
            ShowToast("Mix And Match Sale reset");
            // The entry is cleared before the sale is generated, so that the reset cannot wipe
            // what the manager stores for the new one.
            saved.Reset();
            mix.GenerateNewSale();
        },
        true, false);
    DebugButtonControl::Create(
        parent, "Start New",
        [this, &mix, &saved] {
            ShowToast("Mix And Match Sale Started");
            saved.Reset();
            // The start comes from the manager's timing and not from the entry just reset. The
            // clock lands one second inside the window, 10:00:01 for a start at 10:00:00; a start
            // before EARLIEST leaves it alone.
            if (const DateTime start = mix.GetNextEventTiming().startTime; start >= DebugClockJump::EARLIEST)
                DebugClockJump::JumpTo(start.AddSeconds(1));
        },
        false, true);
    // The number of purchases one sale allows is the upper limit of the count.
    CreatePopupAndCountRows(
        parent, saved.lastForcePopupShowingTime, "Purchases Made", saved.numOfPurchased, mix.numOfPurchasesPerSale());
}

} // namespace rummage
