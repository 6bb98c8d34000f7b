/*
 * Builds the rows of the page, most of which read and write the live profile through a getter and
 * a setter handed to the control. CreateControls sets the order of the groups, and CountRow gives
 * a number a card of its own. The current level and the item-packs level are stored counting from
 * 0 and shown counting from 1, and setting one may move the other, so both rows refresh the page
 * afterwards. Free periods are stored as end times and converted to minutes left, which Update
 * keeps current through the rows held in m_periods.
 */
#include "tools/debugmenu/pages/DebugProfilePopup.h"

#include "backend/OnlineTimeManager.h"
#include "economy/lives/LivesManager.h"
#include "engine/Application.h"
#include "features/events/crowns/CrownRushManager.h"
#include "level/data/LevelManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/economy/ProfileLives.h"
#include "profile/economy/ProfilePacks.h"
#include "profile/events/ProfileChallenges.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugDateTimeControl.h"
#include "tools/debugmenu/controls/DebugHeaderControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"
#include "tools/debugmenu/controls/DebugToggleGroupControl.h"
#include "tools/debugmenu/controls/DebugValueControl.h"
#include "tools/debugmenu/pages/LevelJump.h"

#include <algorithm>
#include <cmath>

namespace rummage {
namespace {

/// The item-packs level counts from 0, so its floor lies one below the first level that has packs.
constexpr int PACKS_FLOOR = ProfilePacks::ITEM_PACKS_START_LEVEL - 1;

Profile& Saved()
{
    return Profile::instance();
}

// One clock serves both directions: MinutesLeft subtracts it from an end time and the period rows
// add minutes to it, so a value that was set reads back the same.
DateTime Now()
{
    return OnlineTimeManager::instance().now();
}

/// Whole minutes until `end`, any part of a minute counted; 0 once it has passed.
int MinutesLeft(DateTime end)
{
    // With 90 seconds left the 1.5 minutes become 2; an end that is 90 seconds past gives -1,
    // which the maximum turns into 0.
    return static_cast<int>(std::max(0.0, std::ceil((end - Now()).totalMinutes())));
}

// Takes the level as shown, counted from 1. With 500 levels and a packs floor below that, 601
// hands 600 to the jump while the packs level is held at 500.
void SetCurrentLevel(int level)
{
    const int savedLevel = level - 1;
    // The upper bound is raised to the floor first, because std::clamp needs a low bound that does
    // not exceed the high one; a short or empty catalogue would break that.
    Saved().packs().level
        = std::clamp(savedLevel, PACKS_FLOOR, std::max(PACKS_FLOOR, LevelManager::instance().count()));
    JumpToLevel(savedLevel, JumpUnlocks::ALL);
}

void ResetCurrentLevel()
{
    Saved().progress().Reset();
    Saved().packs().level = PACKS_FLOOR;
}

// The saved level is raised to match but not lowered: with 20 saved, a packs level of 31 stores 30
// in both, while 11 stores 10 for the packs and leaves the 20.
void SetPacksLevel(int level)
{
    Saved().packs().level = level - 1;
    Saved().progress().savedLevel = std::max(Saved().progress().savedLevel, Saved().packs().level);
}

/// A row of a card of its own that edits one count; `set` gets what the row kept.
DebugValueControl& CountRow(Object& parent, const std::string& title, std::function<int()> get,
    std::function<void(int)> set, DebugValueControl::Options options = {})
{
    options.isTop = options.isBottom = true;
    return DebugValueControl::Create(parent, title, std::move(get), std::move(set), std::move(options));
}

} // namespace

std::set<std::string> DebugProfilePopup::keywords() const
{
    return {"reset", "level", "attempts", "coins", "lives", "life", "boosts", "boosters", "undo", "magnets",
        "freeze time", "shuffle", "super lightning", "extra time", "crown rush", "traveler's pack", "unlimited", "ease",
        "easing", "voucher", "item version override"};
}

std::string DebugProfilePopup::CopiedProfile()
{
    Json document = Profile::Serialize();
    // The token is blanked rather than removed, so the server section keeps its key; a document
    // without that section is left as it is.
    if (document.Has("server"))
        document.Edit("server").Set("token", "");
    return document.Dump();
}

void DebugProfilePopup::Update()
{
    // The minutes are worked out from the clock on reading and stored nowhere, so the rows must be
    // refreshed to show them fall. An empty reference is skipped.
    for (const Ref<DebugValueControl>& period : m_periods) {
        if (period)
            period->Refresh();
    }
}

void DebugProfilePopup::CreateControls(Object& parent)
{
    DebugButtonControl::Create(parent, "Reset Profile",
        [this] {
            ShowToast("Player's profile was reset");
            // The save has to follow the reset to write the cleared profile, and both must come
            // before the quit.
            Profile::Reset();
            Profile::Save();
            Application::Quit();
        },
        {.style = DebugButtonControl::Style::CRITICAL, .isTop = true});
    DebugButtonControl::Create(
        parent, "Copy Profile to Clipboard",
        [this] {
            Application::setClipboard(CopiedProfile());
            ShowToast("Profile copied to clipboard");
        },
        false, true);
    DebugSpacerControl::Create(parent);
    CreateLevelRows(parent);
    CreateBalanceRows(parent);
    CreatePeriodRows(parent);
    CreateVoucherRows(parent);
    CreateFlagRows(parent);
}

void DebugProfilePopup::CreateLevelRows(Object& parent)
{
    // The rows below keep this reference in their lambdas, so the progress section must stay at
    // the same address while the page is open.
    ProfileProgress& progress = Saved().progress();
    CountRow(
        parent, "Current Level", [&progress] { return progress.savedLevel + 1; },
        [this](int level) {
            SetCurrentLevel(level);
            Refresh();
        },
        {.resetValue = [this] {
            ResetCurrentLevel();
            Refresh();
        }});
    DebugSpacerControl::Create(parent);
    // The limits are PACKS_FLOOR and the level count, each plus one because the row shows levels
    // from 1. Unlike a value that is set, the reset touches the packs level alone.
    CountRow(
        parent, "Current Item Packs Level", [] { return Saved().packs().level + 1; },
        [this](int level) {
            SetPacksLevel(level);
            Refresh();
        },
        {.resetValue = [] { Saved().packs().level = PACKS_FLOOR; },
            .minValue = ProfilePacks::ITEM_PACKS_START_LEVEL,
            .maxValue = LevelManager::instance().count() + 1});
    DebugSpacerControl::Create(parent);
    CountRow(
        parent, "Level Attempts", [&progress] { return progress.attempts; },
        [&progress](int attempts) { progress.attempts = attempts; });
    DebugSpacerControl::Create(parent);
}

void DebugProfilePopup::CreateBalanceRows(Object& parent)
{
    ProfilePlayer& player = Saved().player();
    // The table dies with this method, but its members are references to the profile's own
    // balances, and those are what the lambdas capture.
    const struct {
        const char* title;
        Balance& balance;
    } balances[] = {{"Lives", Saved().lives().count}, {"Coins", player.coins}, {"Magnets", player.magnets},
        {"Undo", player.undo}, {"Shuffles", player.shuffles}, {"Freeze Time", player.freezeTime},
        {"Super Lightning", player.superLightning.count}, {"Extra Time", player.extraTime.count}};
    for (const auto& [title, balance] : balances) {
        CountRow(
            parent, title, [&balance] { return balance.value(); }, [&balance](int count) { balance = count; });
        DebugSpacerControl::Create(parent);
    }

    CountRow(
        parent, "Crown Rush Level", [] { return CrownRushManager::instance().currentLevel(); },
        [](int level) { CrownRushManager::instance().CheatSetLevel(level); },
        {.maxValue = CrownRushManager::instance().maxNumOfLevels()});
    DebugSpacerControl::Create(parent);
    CountRow(
        parent, "Win In A Row Counter", [] { return Saved().progress().winInARow; },
        [](int wins) {
            Saved().progress().winInARow = wins;
            Profile::Save();
        });
    DebugSpacerControl::Create(parent);
}

void DebugProfilePopup::CreatePeriodRows(Object& parent)
{
    ProfilePlayer& player = Saved().player();
    const struct {
        const char* title;
        DateTime& end;
    } periods[] = {{"Unlimited Lives (minutes)", Saved().lives().unlimitedEndTime},
        {"Unlimited Extra Time (min.)", player.extraTime.unlimitedEndTime},
        {"Unlimited S. Lightning (min.)", player.superLightning.unlimitedEndTime},
        {"Double Weekly (min.)", Saved().weeklyChallenge().doubleItemsEndDate}};
    m_periods.clear();
    for (const auto& [title, end] : periods) {
        // An end time is stored, not a length: 30 entered at 12:00 stores 12:30, and at 12:10:30
        // the row turns 19.5 into 20. Entering 0 ends the period at the present moment.
        m_periods.emplace_back(CountRow(
            parent, title, [&end] { return MinutesLeft(end); },
            [&end](int minutes) { end = Now().AddMinutes(minutes); }));
        DebugSpacerControl::Create(parent);
    }
    CountRow(
        parent, "Last Level Milestone Gifted", [] { return Saved().progress().lastLevelMilestoneGifted; },
        [](int level) { Saved().progress().lastLevelMilestoneGifted = level; });
    DebugSpacerControl::Create(parent);
}

void DebugProfilePopup::CreateVoucherRows(Object& parent)
{
    const struct {
        const char* title;
        int lives;
    } vouchers[]
        = {{"Add Life Voucher (1 Life)", 1}, {"Add Life Voucher (2 Lives)", 2}, {"Add Life Voucher (5 Lives)", 5}};
    for (const auto& [title, lives] : vouchers) {
        // The lives are copied into the lambda because the local table is gone by the time of a
        // tap. The first amount marks the top of the card, so no later entry may repeat it.
        DebugButtonControl::Create(
            parent, title,
            [this, lives] {
                LivesManager::instance().AddVoucher(LifeVoucherSource::REWARD, "", lives);
                ShowToast("Added life voucher");
            },
            lives == vouchers[0].lives);
    }
    DebugButtonControl::Create(
        parent, "Clear All Life Vouchers",
        [this] {
            Saved().lives().vouchers.clear();
            ShowToast("Cleared all life vouchers");
        },
        false, true);
    DebugSpacerControl::Create(parent);
}

void DebugProfilePopup::CreateFlagRows(Object& parent)
{
    DebugButtonControl::Create(
        parent, "Reset Last Win Level Date",
        [this] {
            Saved().progress().lastWinDate = DateTime();
            ShowToast("Last win level date cleared");
        },
        true);
    DebugButtonControl::Create(
        parent, "Reset OOT and OOS",
        [this] {
            Saved().player().isFreeOOMorOOSshown = false;
            Profile::Save();
            ShowToast("OOT and OOS free popup shown flag is false now");
        },
        false, true);
    DebugSpacerControl::Create(parent);
    CountRow(
        parent, "Unique Days Attempts", [] { return Saved().progress().playedUniqueDaysAttemptsCount; },
        [](int count) { Saved().progress().playedUniqueDaysAttemptsCount = count; });
    DebugSpacerControl::Create(parent);
    DebugDateTimeControl::Create(
        parent, "Last Attempt Date", [] { return Saved().progress().lastAttemptDate; },
        [](DateTime date) { Saved().progress().lastAttemptDate = date; }, {.isTop = true, .isBottom = true});
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Item Version Override");
    // The group works on plain ints, so the enum is cast to its number to be read and back to be
    // stored; the choice is saved at once.
    DebugToggleGroupControl::Create(
        parent, DebugChoiceControl::EnumChoices<ItemVersionOverride>(DebugChoiceControl::CapitalsOrTitleCase),
        [] { return static_cast<int>(Saved().player().itemVersionOverrideVal()); },
        [](int value) {
            Saved().player().itemVersionOverride = static_cast<ItemVersionOverride>(value);
            Profile::Save();
        },
        true, true);
    DebugSpacerControl::Create(parent);
}

} // namespace rummage
