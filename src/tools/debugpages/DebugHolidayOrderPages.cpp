/*
 * Builds the debug pages of four timed events: the holiday challenge, the juice bar, the pinata
 * party and the cards shuffle. Schedules are turned into records for a shared chooser, in which a
 * key stands for an event and an empty key means none is running. Other rows edit the saved
 * progress through references that their callbacks keep, so those records must outlive the page.
 * Where an event has to begin or end, the page moves the clock and lets the event's manager act on
 * the new time.
 */
#include "tools/debugpages/DebugHolidayOrderPages.h"

#include "backend/OnlineTimeManager.h"
#include "engine/values/Format.h"
#include "features/album/shuffle/CardsShuffleManager.h"
#include "features/events/holiday/challenge/HolidayChallengeManager.h"
#include "features/events/orders/juicebar/JuiceBarManager.h"
#include "features/events/orders/pinata/PinataPartyManager.h"
#include "profile/Profile.h"
#include "profile/album/ProfileCardsShuffle.h"
#include "profile/core/ProfileProgress.h"
#include "profile/events/ProfileHolidayEvents.h"
#include "profile/events/ProfileJuiceBar.h"
#include "profile/events/ProfilePinataParty.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugHeaderControl.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"
#include "tools/debugmenu/controls/DebugValueControl.h"
#include "tools/debugpages/common/DebugClockJump.h"
#include "tools/debugpages/common/DebugEventChooser.h"
#include "tools/debugpages/common/DebugSavedRows.h"
#include "tools/debugpages/common/DebugTextChoice.h"

#include <algorithm>

namespace rummage {
namespace {

using Default = DebugEventChooser::Default;

// The time left to the event after "End Current Event", so the end itself is still to come and can
// be watched.
constexpr TimeSpan BEFORE_JUICE_BAR_END = TimeSpan::FromSeconds(10);
/// From a pinata party's start to its last chance.
constexpr TimeSpan TO_LAST_CHANCE = TimeSpan::FromDays(4);

/// A count with a reset to 0, each change saved by `set`.
void CreateCountRow(Object& parent, const std::string& title, std::function<int()> get, std::function<void(int)> set)
{
    // The setter is copied into the row and into the reset, which is why it isn't moved like the
    // getter. Saving is left to it: a setter that doesn't save would leave the change in memory.
    DebugValueControl::Create(
        parent, title, std::move(get), set, {.resetValue = [set] { set(0); }, .isTop = true, .isBottom = true});
}

// Holiday challenge

std::vector<DebugEventChooser::Record> HolidayRecords()
{
    std::vector<DebugEventChooser::Record> records;
    // The properties can be null, and the chooser then gets an empty list. A challenge's id serves
    // as both its title and its key.
    if (const HolidayChallengeProperties* properties = HolidayChallengeManager::instance().properties()) {
        for (const HolidayChallengeSchedule& challenge : properties->challengesTimeSchedule)
            records.push_back({challenge.id, challenge.id, challenge.startTime, challenge.endTime});
    }
    return records;
}

// Cards shuffle

/// A scheduled event stands for its start, to the second; one without an id can never be chosen.
std::string ShuffleKey(const CardsShuffleSchedule& schedule)
{
    // The start is part of the key because one event id may be scheduled more than once; the id
    // alone could not tell the runs apart.
    return schedule.eventId.empty() ? std::string() : schedule.startTime.ToIso8601();
}

std::vector<DebugEventChooser::Record> ShuffleRecords()
{
    std::vector<DebugEventChooser::Record> records;
    for (const CardsShuffleSchedule& schedule : CardsShuffleManager::instance().eventsTimeSchedule()) {
        // The title adds the day of the start in two digits: an event "spring" that starts on the
        // 7th is listed as "spring07".
        records.push_back({Format("{0}{1:D2}", schedule.eventId, schedule.startTime.day()), ShuffleKey(schedule),
            schedule.startTime, schedule.endTime});
    }
    return records;
}

/// The running event's record: the one of its id whose window held its start, which is when the player first came,
/// not the scheduled start.
std::string RunningShuffle()
{
    const CardsShuffleManager& shuffle = CardsShuffleManager::instance();
    const ProfileCardsShuffle& saved = CardsShuffleManager::entry();
    // Both must hold: the manager has the event loaded and the player's record says it is running.
    // Otherwise the empty key is returned and no entry is marked.
    if (!shuffle.isCurrentEventLoad() || !saved.isEventRunning)
        return {};
    // With a window from 1 to 5 March, a player who first came on the 3rd matches it, though the
    // two starts differ. If no window of that id holds the saved start, the result is empty as
    // well.
    for (const CardsShuffleSchedule& schedule : shuffle.eventsTimeSchedule()) {
        if (schedule.eventId == saved.eventId && schedule.Covers(saved.startTime))
            return ShuffleKey(schedule);
    }
    return {};
}

} // namespace

// Holiday challenge

void DebugHolidayChallengePopup::CreateControls(Object& parent)
{
    HolidayChallengeManager& holiday = HolidayChallengeManager::instance();
    ProfileHolidayChallenge& saved = HolidayChallengeManager::saved();
    CreateResetRow(parent, holiday, "Current Holiday Challenge was reset", true, true);
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Current Challenge");
    // The saved challenge id is given as the running one only while the event is loaded and marked
    // as running, so an id left over from an earlier event isn't shown as chosen.
    CreateChooser(
        parent, holiday, HolidayRecords(),
        [&holiday, &saved] {
            return holiday.isCurrentEventLoad() && saved.isEventRunning ? saved.currentChallengeID : std::string();
        },
        Default::BEFORE_FIRST_START);
    DebugSpacerControl::Create(parent);
    // Setting a step, by hand or by reset, also resets the currencies, so that what was gathered
    // in the former step doesn't count in the new one. Steps start at 1, which is why the reset
    // doesn't go to 0.
    DebugValueControl::Create(
        parent, Format("Current Step (1-{0})", HolidayChallengeManager::MAX_STEPS),
        [&saved] { return saved.currentStepNum; },
        [&saved](int step) {
            saved.ResetCurrencies();
            saved.currentStepNum = step;
            Profile::Save();
        },
        {.resetValue =
                [&saved] {
                    saved.currentStepNum = 1;
                    saved.ResetCurrencies();
                    Profile::Save();
                },
            .minValue = 1,
            .maxValue = HolidayChallengeManager::MAX_STEPS,
            .isTop = true,
            .isBottom = true});
    DebugSpacerControl::Create(parent);
    DebugValueControl::Create(
        parent, "Currency", [&saved] { return saved.currency.value(); },
        [&saved](int currency) {
            // Keeps lastCurrency from standing above the currency: with 80 as the last value,
            // setting 50 lowers both to 50, while setting 120 leaves the last at 80.
            saved.lastCurrency = std::min(saved.lastCurrency, currency);
            saved.currency = currency;
            Profile::Save();
        },
        true, true);
    DebugSpacerControl::Create(parent);
    CreateFlagResetRow(
        parent, "Reset Start Popup", saved.showedStartPopup,
        [this] { ShowToast("Holiday Challenge Start Popup was reset"); }, true, true);
}

// Juice bar

void DebugJuiceBarPopup::CreateControls(Object& parent)
{
    JuiceBarManager& juiceBar = JuiceBarManager::instance();
    ProfileJuiceBar& saved = JuiceBarManager::entry();
    CreateResetRow(parent, juiceBar, "Current Juice Bar Event was reset", true, false);
    // The button is enabled for a DONE event too, but EndCurrentEvent then just shows that nothing
    // changed; the clock moves for an ACTIVE one.
    DebugButtonControl::Create(parent, "End Current Event", [this] { EndCurrentEvent(); },
        {.isEnabled =
                [&juiceBar] {
                    return juiceBar.status() == JuiceBarStatus::ACTIVE || juiceBar.status() == JuiceBarStatus::DONE;
                },
            .isBottom = true});
    DebugSpacerControl::Create(parent);
    // This is decided once, while the page is built. If the event becomes active later, the sets
    // appear when the page is next rebuilt.
    if (juiceBar.status() == JuiceBarStatus::ACTIVE) {
        CreateItemSets(parent);
        DebugSpacerControl::Create(parent);
    }
    // A spacer goes before each kind but FRUIT_1, which has to come first in KINDS for the gaps to
    // fall between the rows. The number in the title is the enumerator's value.
    for (const JuiceBarFruit kind : JuiceBarManager::KINDS) {
        if (kind != JuiceBarFruit::FRUIT_1)
            DebugSpacerControl::Create(parent);
        DebugValueControl::Create(
            parent, Format("Fruit {0} Collected", static_cast<int>(kind)),
            [&saved, kind] { return saved.fruitsHeld(kind); },
            [&saved, kind](int count) { saved.fruitsHeld(kind) = count; }, true, true);
    }
    DebugSpacerControl::Create(parent);
    CreateFlagResetRow(
        parent, "Reset Start Popup", saved.startPopupShown,
        [this] { ShowToast("Juice Bar Event Start Popup has been reset"); }, true, false);
    // Puts the tutorial back to the step that shows the order overlay, and saves it at once.
    DebugButtonControl::Create(
        parent, "Reset Tutorial Popup",
        [&saved] {
            saved.currentTutorialState = JuiceBarTutorialState::SHOW_ORDER_TUTORIAL_OVERLAY;
            Profile::Save();
        },
        false, true);
}

void DebugJuiceBarPopup::EndCurrentEvent()
{
    JuiceBarManager& juiceBar = JuiceBarManager::instance();
    // A bar that is done or over has no end left to reach; saying it was reached would mislead.
    if (juiceBar.status() != JuiceBarStatus::ACTIVE)
        return ShowToast("Nothing changed: the event is not running");
    // Jumps by the time left less the margin: with 2 hours left the clock goes 1:59:50 ahead.
    DebugClockJump::JumpBy(juiceBar.timeLeft() - BEFORE_JUICE_BAR_END);
    ShowToast("Time is set to the end of the current event");
}

// Offers the fruit sets of the event by name and switches the running event to the one picked.
void DebugJuiceBarPopup::CreateItemSets(Object& parent)
{
    const JuiceBarProperties* properties = JuiceBarManager::instance().properties();
    // Without properties there are no sets to offer, and the row is left out.
    if (!properties)
        return;
    std::vector<DebugTextChoice::Option> options;
    for (const JuiceBarFruitSet& set : properties->sets)
        options.push_back({set.name, set.name});
    ProfileJuiceBar& saved = JuiceBarManager::entry();
    DebugTextChoice::Create(
        parent, std::move(options), [&saved] { return saved.challengeName; },
        [this, &saved, properties](const std::string& name) {
            // The set is looked up by name at the click, and a name that is no longer there
            // changes nothing.
            const auto set = std::ranges::find(properties->sets, name, &JuiceBarFruitSet::name);
            if (set == properties->sets.end())
                return;
            // The name and the fruits must change together, as the row shows the name while the
            // fruits are stored apart. The orders are cleared because they were made under the
            // former set.
            saved.challengeName = set->name;
            saved.currentItemSet = set->fruits;
            saved.orders.clear();
            Profile::Save();
            ShowToast("Juice Bar Event has been changed to " + set->name);
        },
        true, true);
}

// Pinata party

void DebugPinataPartyPopup::CreateControls(Object& parent)
{
    PinataPartyManager& pinata = PinataPartyManager::instance();
    DebugSpacerControl::Create(parent);
    // Both amounts are read and written through the manager, not through the saved record as on
    // the other pages.
    CreateCountRow(
        parent, "Bats Amount", [&pinata] { return pinata.getWalletAmount(); },
        [&pinata](int bats) { pinata.setWalletAmount(bats); });
    DebugSpacerControl::Create(parent);
    CreateCountRow(
        parent, "Candies Amount", [&pinata] { return pinata.getCandyWalletAmount(); },
        [&pinata](int candies) { pinata.setCandyWalletAmount(candies); });
    DebugSpacerControl::Create(parent);
    DebugButtonControl::Create(parent, "Start New Event (Game & Time Travel)", &StartNewEvent, true, true);
    DebugSpacerControl::Create(parent);
    // The four days are counted from the current clock, so they lead to the last chance when the
    // button is pressed right at the party's start.
    DebugButtonControl::Create(
        parent, "Fwd to Last Chance", [] { DebugClockJump::JumpBy(TO_LAST_CHANCE); }, true, true);
    DebugSpacerControl::Create(parent);
    DebugButtonControl::Create(
        parent, "Reset Event", [&pinata] { pinata.ResetEvent(); }, true, true);
    DebugSpacerControl::Create(parent);
    DebugButtonControl::Create(
        parent, "Reset FTUEs", [] { PinataPartyManager::entry().Reset(); }, true, true);
}

// Brings the player's level, the event state and the clock, in this order, to where a new party
// can start, then asks the manager to unlock it.
void DebugPinataPartyPopup::StartNewEvent()
{
    PinataPartyManager& pinata = PinataPartyManager::instance();
    int& savedLevel = Profile::instance().progress().savedLevel;
    // The reference writes straight into the profile. The level is only ever raised: with a
    // minimum of 10, level 4 becomes 10 and level 25 stays.
    savedLevel = std::max(savedLevel, pinata.minimumLevel());
    // The running party is closed before the next timing is asked for, so that the answer is about
    // the party to come.
    pinata.handleEventOver();
    const DateTime start = pinata.GetNextEventTiming().startTime;
    const DateTime now = OnlineTimeManager::instance().utcNow();
    // The clock only goes forward. If the next start has already passed, it stays and the party is
    // joined partway.
    if (now < start)
        DebugClockJump::JumpBy(start - now);
    // Comes last because the level and the clock have to be in place by the time the manager tries
    // to unlock.
    pinata.TryToUnlock();
}

// Cards shuffle

void DebugCardsShufflePopup::CreateControls(Object& parent)
{
    CardsShuffleManager& shuffle = CardsShuffleManager::instance();
    ProfileCardsShuffle& saved = CardsShuffleManager::entry();
    CreateResetRow(parent, shuffle, "Current Cards Shuffle was reset", true, true);
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Current Event");
    // RunningShuffle is handed over as a function, so the marked entry can be worked out again
    // whenever the chooser asks. Its keys come from ShuffleKey, as do those of the records, and so
    // can be compared.
    CreateChooser(parent, shuffle, ShuffleRecords(), &RunningShuffle, Default::BEFORE_FIRST_START);
    DebugSpacerControl::Create(parent);
    // Changes the step alone and saves it; no other progress is touched, unlike the step row of
    // the holiday challenge.
    DebugValueControl::Create(
        parent, Format("Current Main Step (1-{0})", CardsShuffleManager::MAX_STEPS),
        [&saved] { return saved.currentStep; },
        [&saved](int step) {
            saved.currentStep = step;
            Profile::Save();
        },
        {.resetValue =
                [&saved] {
                    saved.currentStep = 1;
                    Profile::Save();
                },
            .minValue = 1,
            .maxValue = CardsShuffleManager::MAX_STEPS,
            .isTop = true,
            .isBottom = true});
    DebugSpacerControl::Create(parent);
    DebugLabelControl::Create(
        parent, "FTUE Running Count", [&saved] { return std::to_string(saved.runningCount); }, true);
    // The step and the running count both go back to 1, since the flow depends on the count and
    // must begin at its first step.
    DebugButtonControl::Create(
        parent, "Reset FTUE (running count)",
        [this, &saved] {
            saved.currentStep = saved.runningCount = 1;
            Profile::Save();
            ShowToast("Cards Shuffle FTUE Flow has been reset");
        },
        false, true);
    DebugSpacerControl::Create(parent);
    CreateFlagResetRow(
        parent, "Reset Start Popup", saved.showedStartPopup,
        [this] { ShowToast("Cards Shuffle Start Popup has been reset"); }, true, true);
}

} // namespace rummage
