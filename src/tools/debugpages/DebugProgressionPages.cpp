/*
 * Shows the saved state of comebacks, daily bonus, chests and item packs in rows that change it in
 * place, and lets a level counter be chosen by date. The callbacks hold references into the
 * Profile singleton, so its parts must outlive the controls. Changes with rules of their own, such
 * as claiming a pack or moving the previous session's end, go through the manager concerned. Level
 * counters aren't edited: choosing one moves the clock to its start and refreshes their manager.
 */
#include "tools/debugpages/DebugProgressionPages.h"

#include "backend/OnlineTimeManager.h"
#include "engine/values/Checked.h"
#include "features/events/challenges/welcomeback/WelcomeBackManager.h"
#include "home/HomePanel.h"
#include "home/play/PlayButtonElement.h"
#include "level/data/LevelCounterManager.h"
#include "level/packs/PacksManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfileMeta.h"
#include "profile/core/ProfileProgress.h"
#include "profile/economy/ProfileChests.h"
#include "profile/economy/ProfilePacks.h"
#include "profile/events/ProfileChallenges.h"
#include "profile/events/ProfileDailyBonus.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugDateTimeControl.h"
#include "tools/debugmenu/controls/DebugHeaderControl.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"
#include "tools/debugmenu/controls/DebugValueControl.h"
#include "tools/debugpages/common/DebugClockJump.h"
#include "tools/debugpages/common/DebugFieldRows.h"

#include <algorithm>

namespace rummage {
namespace {

/// The pack that every player holds from the first level on.
constexpr std::string_view FIRST_PACK = "basic";

Profile& saved()
{
    return Profile::instance();
}

/// A value row whose setter and reset both save.
void SavingRow(Object& parent, const std::string& title, int& field, int minValue, int maxValue,
    std::function<void()> reset, bool isTop = true, bool isBottom = true)
{
    // The reset callback is moved into the row because it runs after this function has returned.
    // It needs no save of its own, since one follows it here, and it may change more than `field`,
    // as the star rise rows do.
    DebugValueControl::Create(
        parent, title, [&field] { return field; },
        [&field](int value) {
            field = value;
            Profile::Save();
        },
        {.resetValue =
                [reset = std::move(reset)] {
                    reset();
                    Profile::Save();
                },
            .minValue = minValue,
            .maxValue = maxValue,
            .isTop = isTop,
            .isBottom = isBottom});
}

} // namespace

// Welcome back

std::string DebugWelcomeBackPopup::DaysAgoText()
{
    // DateTime::MIN stands for an unknown end and has to be caught before the subtraction, which
    // would otherwise give a huge number of days. Part days are cut off, not rounded: 1.9 days
    // shows "1".
    const DateTime end = saved().meta().previousSessionEndVerified;
    if (end == DateTime::MIN)
        return "-";
    return std::to_string(TruncateToInt((OnlineTimeManager::instance().utcNow() - end).totalDays()));
}

std::string DebugWelcomeBackPopup::EasingStartText()
{
    // The level is stored counting from 0, with a negative number for none, so a stored 0 shows
    // "1" and 14 shows "15". While the ease is locked, a stored level is hidden as well.
    const int start = saved().progress().welcomeBackEaseStartLevel;
    if (start < 0 || !WelcomeBackManager::instance().IsEaseUnlocked())
        return "None";
    return std::to_string(start + 1);
}

void DebugWelcomeBackPopup::CreateControls(Object& parent)
{
    DebugButtonControl::Create(
        parent, "Reset Easing Level",
        [this] {
            // The value is -1 because EasingStartText() reads any negative level as "None". The
            // label is created further down, after this button, so it is reached through the
            // member when the button is pressed and tested first.
            saved().progress().welcomeBackEaseStartLevel = -1;
            if (m_easingLevelLabel)
                m_easingLevelLabel->Refresh();
            ShowToast("Easing Level Reset");
        },
        true, true);
    DebugSpacerControl::Create(parent);
    DebugDateTimeControl::Create(
        parent, "Previous Session End", [] { return WelcomeBackManager::instance().cheatPreviousSessionEnd(); },
        [](DateTime end) {
            // The last session cannot end later than the game's time.
            WelcomeBackManager::instance().setCheatPreviousSessionEnd(
                std::min(end, OnlineTimeManager::instance().utcNow()));
        },
        {.isTop = true, .isBottom = true});
    DebugSpacerControl::Create(parent);
    // Both functions are handed over uncalled, so that a refreshed label works its text out anew.
    DebugLabelControl::Create(parent, "Days Ago", DaysAgoText, true);
    m_easingLevelLabel = DebugLabelControl::Create(parent, "Easing Start At Level ", EasingStartText, false, true);
}

// Daily bonus

void DebugDailyBonusPopup::CreateControls(Object& parent)
{
    ProfileDailyBonus& bonus = saved().dailyBonus();
    DebugButtonControl::Create(
        parent, "Reset",
        [this, &bonus] {
            // The refresh comes last, so that the rows show the bonus after its reset.
            bonus.Reset();
            Profile::Save();
            Refresh();
        },
        true, true);
    DebugSpacerControl::Create(parent);
    DebugValueControl::Create(
        parent, "Days Collected", [&bonus] { return bonus.daysCollected(); },
        [&bonus](int days) { bonus.setDaysCollected(days); }, true, true);
    DebugSpacerControl::Create(parent);
    DebugFieldRows::Date(parent, "Last Collected", bonus.lastCollected);
    DebugSpacerControl::Create(parent);
    DebugFieldRows::Date(parent, "Last Show Force Popup", bonus.lastShowedForcePopup);
    DebugSpacerControl::Create(parent);
    DebugValueControl::Create(
        parent, "WeekDays Collected", [&bonus] { return bonus.weekdaysCollected; },
        [&bonus](int mask) { bonus.weekdaysCollected = mask; }, {.maxValue = 256, .isTop = true, .isBottom = true});
    DebugSpacerControl::Create(parent);
    DebugFieldRows::Date(parent, "First Time Shown Popup", bonus.firstTimePopupSeen);
}

// Chests

void DebugChestsPopup::CreateControls(Object& parent)
{
    ProfileChests& chests = saved().chests();
    ProfileStarRise& starRise = saved().starRise();
    DebugButtonControl::Create(
        parent, "Reset Star & Level Chests",
        [this, &chests] {
            ShowToast("Player's chests progress was reset");
            chests.ResetLevelsObjective();
            chests.ResetStarsObjective();
        },
        true, true);
    DebugSpacerControl::Create(parent);
    // The reset asks the chests for a new objective instead of writing a fixed number, so the
    // value after it is theirs to decide.
    SavingRow(parent, "Star Chest Remaining", chests.starsLeftToCollect, 0, DebugValueControl::DEFAULT_MAX_VALUE,
        [&chests] { chests.ResetStarsObjective(); });
    DebugSpacerControl::Create(parent);
    // The multiplier is the wins counter itself, from 1 to 5; its reset is 1, as 0 lies outside
    // the range.
    SavingRow(parent, "Star Rise Multiplier", starRise.winsCounter, 1, 5, [&starRise] { starRise.winsCounter = 1; });
    DebugSpacerControl::Create(parent);
    // Both star counts share this reset, which goes through star rise as a whole, so resetting one
    // row isn't limited to that row's number.
    const auto resetStarRise = [&starRise] { starRise.Reset(); };
    SavingRow(parent, "Star Rise Stars Collected", starRise.currentStars, 0, 9999, resetStarRise, true, false);
    SavingRow(parent, "Star Rise Previous Stars", starRise.previousStars, 0, 9999, resetStarRise, false, true);
    DebugSpacerControl::Create(parent);
    DebugButtonControl::Create(
        parent, "Reset Tutorial Tooltip",
        [&starRise] {
            starRise.tutorialShown = false;
            Profile::Save();
        },
        true, true);
}

// Item packs

void DebugItemsPacksPopup::ResetItemPacks()
{
    // Reset() has to come first, or it would wipe the claim of the first pack as well. The save
    // follows once that pack is both claimed and presented, so that a player without it is never
    // stored.
    saved().packs().Reset();
    PacksManager::instance().Claim(FIRST_PACK);
    PacksManager::instance().Present(FIRST_PACK);
    Profile::Save();
    // The home panel may not exist at this moment; the saved packs are reset either way, and only
    // its play button needs telling.
    if (HomePanel* panel = HomePanel::existing())
        panel->playButton().ResetItemPacksCondition();
}

void DebugItemsPacksPopup::CreateControls(Object& parent)
{
    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            ShowToast("Claimed items packs has been reset");
            ResetItemPacks();
            Reload();
        },
        true, true);
}

// Level counters

bool DebugLevelCounterPopup::Choose(const std::string& counterId)
{
    LevelCounterManager& counters = LevelCounterManager::instance();
    const auto counter = std::ranges::find(counters.levelCounters(), counterId, &LevelCounterManager::LevelCounter::id);
    // The order of the tests matters: the iterator is dereferenced only after it is known to be
    // valid, and the clock moves only for a counter that was found.
    if (counterId.empty() || counter == counters.levelCounters().end() || !DebugClockJump::JumpTo(counter->startDate))
        return false;
    // Comes after the jump, because the manager has to look at the new time to find the counter
    // current.
    counters.Refresh();
    return true;
}

void DebugLevelCounterPopup::CreateControls(Object& parent)
{
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Current Event");
    // The list takes three callbacks: the dated records, the id of the current one and the action
    // on a choice. The second must return an id in the same form as the first; with no current
    // counter it returns an empty one, which Choose() turns down.
    m_toggleGroup.Create(
        parent,
        [] {
            std::vector<DebugDatedList::Record> records;
            for (const LevelCounterManager::LevelCounter& counter : LevelCounterManager::instance().levelCounters())
                records.push_back({counter.id, counter.startDate});
            return records;
        },
        [] {
            const LevelCounterManager& counters = LevelCounterManager::instance();
            // current() is dereferenced only once hasCurrent() has confirmed that there is one.
            return counters.hasCurrent() ? counters.current()->id : std::string();
        },
        [](const std::string& id) { Choose(id); });
}

} // namespace rummage
