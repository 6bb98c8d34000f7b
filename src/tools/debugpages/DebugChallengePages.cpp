/*
 * Fills three debug pages that read and overwrite the saved state of the warm-up, weekly and pearl
 * challenges. The rows work through callbacks that reach the profile records and managers when
 * they run, so they follow the live data and not a copy made at build time. Choosing a warm-up or
 * weekly challenge moves the clock first, and the saved record is rewritten only if that worked.
 * The warm-up page then has its manager refresh the status, while the weekly page writes the id
 * and end date itself. The pearl page has no list and leaves working out the event to its manager.
 */
#include "tools/debugpages/DebugChallengePages.h"

#include "engine/values/Format.h"
#include "features/events/challenges/pearl/PearlChallengeRedesignManager.h"
#include "features/events/challenges/warmup/WarmUpChallengeManager.h"
#include "features/events/challenges/weekly/WeeklyChallengeHomePanel.h"
#include "features/events/challenges/weekly/WeeklyChallengeManager.h"
#include "profile/Profile.h"
#include "profile/events/ProfileChallenges.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugHeaderControl.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"
#include "tools/debugmenu/controls/DebugToggleSwitchControl.h"
#include "tools/debugmenu/controls/DebugValueControl.h"
#include "tools/debugpages/common/DebugClockJump.h"
#include "tools/debugpages/common/DebugFieldRows.h"

#include <algorithm>

namespace rummage {
namespace {

// Shown when DebugClockJump::JumpTo refuses a challenge's start; the saved progress is still
// untouched at that point.
constexpr const char* NO_DATE = "Nothing changed: the challenge has no start date";

WarmUpChallengeManager& warmUp()
{
    return WarmUpChallengeManager::instance();
}

ProfileWeeklyChallenge& weeklySaved()
{
    return WeeklyChallengeManager::entry();
}

} // namespace

void DebugWarmUpChallengePopup::CreateControls(Object& parent)
{
    // The callbacks below keep this reference and run long after the function has returned, so
    // entry() must give a record that outlives the page.
    ProfileWarmUpChallenge& saved = WarmUpChallengeManager::entry();
    DebugButtonControl::Create(
        parent, "Reset",
        [this, &saved] {
            ShowToast("Warm Up Challenge was reset");
            saved.Reset();
            Profile::Save();
            Refresh();
        },
        true, true);
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Current Challenge");
    // The list marks lastEventID as chosen only while the status is ACTIVE; in other states it
    // gets an empty id, so an event that has ended is not shown as running.
    m_toggleGroup.Create(
        parent,
        [] {
            std::vector<DebugDatedList::Record> records;
            for (const WarmUpChallengeEvent& event : warmUp().events())
                records.push_back({event.id, event.startTime});
            return records;
        },
        [&saved] { return warmUp().status() == WarmUpChallengeStatus::ACTIVE ? saved.lastEventID : std::string(); },
        [this](const std::string& id) { Choose(id); });
    DebugSpacerControl::Create(parent);
    // The row's top value is the last tier's target; tiers count from 0 in the manager, hence
    // NUM_OF_TIERS - 1.
    DebugValueControl::Create(
        parent, "Items Collected", [&saved] { return saved.itemsCollected; },
        [&saved](int value) {
            // A rise goes through the manager as a difference, so it runs the same code as
            // collecting: from 30 to 45 it calls CollectItems(15). A lower or equal count can't be
            // collected, so it is written straight to the record and saved, leaving tiersRewarded
            // as it was.
            if (value > saved.itemsCollected)
                return warmUp().CollectItems(value - saved.itemsCollected);
            saved.itemsCollected = value;
            Profile::Save();
        },
        {.resetValue =
                [&saved] {
                    saved.itemsCollected = 0;
                    Profile::Save();
                },
            .maxValue = warmUp().GetTierTarget(WarmUpChallengeManager::NUM_OF_TIERS - 1),
            .isTop = true,
            .isBottom = true});
    DebugSpacerControl::Create(parent);
    // Shared by the row's steps and its reset, so both save. It writes the counter alone and hands
    // out no reward.
    const auto setTiers = [&saved](int value) {
        saved.tiersRewarded = value;
        Profile::Save();
    };
    DebugValueControl::Create(parent, "Tiers Rewarded", [&saved] { return saved.tiersRewarded; }, setTiers,
        {.resetValue = [setTiers] { setTiers(0); },
            .maxValue = WarmUpChallengeManager::NUM_OF_TIERS,
            .isTop = true,
            .isBottom = true});
    DebugSpacerControl::Create(parent);
    // This switch is a field of the manager, not of the profile record, so nothing is saved when
    // it changes.
    DebugToggleSwitchControl::Create(
        parent, "Force Allow All Countries", [] { return warmUp().forceAllowAllCountries; },
        [](bool value) { warmUp().forceAllowAllCountries = value; }, true, true);
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Economy ");
    DebugLabelControl::Create(
        parent, "tier:cummulative (relative)", {.style = DebugLabelControl::Style::CAPTION, .isTop = true});
    // The manager's tier index starts at 0 and the label's at 1: index 1 with a target of 25 and a
    // share of 15 reads "2:25 (15)". The last index closes the card.
    for (int tier = 0; tier < WarmUpChallengeManager::NUM_OF_TIERS; ++tier) {
        DebugLabelControl::Create(parent,
            Format("{0}:{1} ({2})", tier + 1, warmUp().GetTierTarget(tier), warmUp().GetNumOfItemsDividedByTier(tier)),
            {.isBottom = tier + 1 == WarmUpChallengeManager::NUM_OF_TIERS});
    }
}

void DebugWarmUpChallengePopup::Choose(const std::string& eventId)
{
    const std::vector<WarmUpChallengeEvent>& events = warmUp().events();
    const auto event = std::ranges::find(events, eventId, &WarmUpChallengeEvent::id);
    // The empty id is turned away on its own, so a scheduled event that has no id can't be started
    // by it.
    if (eventId.empty() || event == events.end())
        return;
    // The clock moves before any progress is cleared, so a refused jump leaves the player's record
    // whole.
    if (!DebugClockJump::JumpTo(event->startTime))
        return ShowToast(NO_DATE);
    ProfileWarmUpChallenge& saved = WarmUpChallengeManager::entry();
    saved.itemsCollected = saved.tiersRewarded = 0;
    // Taking the id off the completed challenges lets an event that was already finished be
    // started over.
    saved.completedChallenges.erase(eventId);
    // The refresh comes after the clock and the record are both set, as the manager has to work
    // out the status from the new state; the save follows so that it also holds what the refresh
    // changed in the profile.
    warmUp().RefreshStatus(true);
    Profile::Save();
    Refresh();
    ShowToast("Challenge started, items collected has been reset");
}

// Says by its result whether the challenge was started and shows no toast; the list's callback in
// CreateControls turns false into a message.
bool DebugWeeklyChallengePopup::Choose(const std::string& challengeId)
{
    const std::vector<WeeklyChallengeProperties>& challenges = WeeklyChallengeManager::instance().challenges();
    const auto challenge = std::ranges::find(challenges, challengeId, &WeeklyChallengeProperties::id);
    if (challengeId.empty() || challenge == challenges.end())
        return false;
    // The time of day in the schedule is dropped and START_HOUR put in its place: a start of 5
    // March 16:30 becomes 5 March 11:00.
    const DateTime start = challenge->startDate.date().AddHours(WeeklyChallengeManager::START_HOUR);
    if (!DebugClockJump::JumpTo(start))
        return false;
    ProfileWeeklyChallenge& saved = weeklySaved();
    // Reset has to come before the two assignments, or it could wipe the new id and end date. The
    // end date counts from the adjusted start, so it falls at the same hour NUM_OF_DAYS later.
    saved.Reset();
    saved.currentChallengeId = challengeId;
    saved.endDate = start.AddDays(WeeklyChallengeManager::NUM_OF_DAYS);
    Profile::Save();
    return true;
}

void DebugWeeklyChallengePopup::CreateControls(Object& parent)
{
    // Unlike Choose, this clears just the current id; the tier and the items collected stay in the
    // record.
    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            ShowToast("Weekly challenge was reset");
            weeklySaved().currentChallengeId.clear();
            Profile::Save();
        },
        true, true);
    DebugSpacerControl::Create(parent);
    // The tutorial is tracked in two places, a saved flag and a static one on the home panel, and
    // both must be cleared together.
    DebugButtonControl::Create(
        parent, "Reset FTUE",
        [this] {
            ShowToast("Weekly FTUE was reset");
            weeklySaved().showedFTUE = false;
            WeeklyChallengeHomePanel::setShowingFTUEStarted(false);
            Profile::Save();
        },
        true, true);
    DebugSpacerControl::Create(parent);
    DebugFieldRows::Number(parent, "Tier", weeklySaved().currentTier);
    DebugSpacerControl::Create(parent);
    DebugFieldRows::Number(parent, "Items Collected", weeklySaved().tierItemsCollected);
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Current Challenge");
    m_toggleGroup.Create(
        parent,
        [] {
            std::vector<DebugDatedList::Record> records;
            for (const WeeklyChallengeProperties& challenge : WeeklyChallengeManager::instance().challenges())
                records.push_back({challenge.id, challenge.startDate});
            return records;
        },
        [] { return weeklySaved().currentChallengeId; },
        [this](const std::string& id) {
            // An empty id is passed over in silence, while any other id that Choose refuses brings
            // up the message.
            if (!id.empty() && !Choose(id))
                ShowToast(NO_DATE);
        });
}

void DebugPearlChallengePopup::CreateControls(Object& parent)
{
    PearlChallengeRedesignManager& pearl = PearlChallengeRedesignManager::instance();
    ProfilePearlChallengeRedesign& saved = PearlChallengeRedesignManager::entry();
    // The saved record is wiped before the manager's own values, and the new event is worked out
    // last, from a clean state. The clock stays where it is.
    DebugButtonControl::Create(
        parent, "Reset",
        [this, &pearl, &saved] {
            ShowToast("Pearl Challenge Redesign reset");
            saved.Reset();
            pearl.ResetChallengeValues();
            pearl.CalculatesNewEvent();
        },
        true);
    // Keeps the saved record, where "Reset" wipes it. The start time is read after
    // CalculatesNewEvent, so the clock goes to the start the record holds by then and not to an
    // earlier one.
    DebugButtonControl::Create(
        parent, "Start New",
        [this, &pearl, &saved] {
            ShowToast("Pearl Challenge Redesign Started");
            pearl.ResetChallengeValues();
            pearl.CalculatesNewEvent();
            DebugClockJump::JumpTo(saved.startTime);
        },
        false, true);
    DebugSpacerControl::Create(parent);
    DebugFieldRows::Number(parent, "Pearls Collected", saved.pearlsCollected);
    DebugSpacerControl::Create(parent);
    DebugToggleSwitchControl::Create(
        parent, "Force Golden Pearl Each Level", [&pearl] { return pearl.forceGeneratedGoldenPearl; },
        [&pearl](bool value) { pearl.forceGeneratedGoldenPearl = value; }, true, true);
    DebugSpacerControl::Create(parent);
    // The two tutorial flags are cleared as a pair, so neither part stays marked as shown.
    DebugButtonControl::Create(
        parent, "Reset Tutorial Popup",
        [&saved] {
            saved.isTutorialShown = saved.isScrollTutorialShown = false;
            Profile::Save();
        },
        true, true);
}

} // namespace rummage
