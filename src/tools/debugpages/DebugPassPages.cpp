/*
 * Builds the debug pages of the season pass and the level pass: status labels, premium and claim
 * rows, clock jumps and, for the season, the mission slots. Handlers fetch managers and profile
 * entries through small accessors at the time of the press, so they work on the current state.
 * Many labels and limits are fixed while a page is built, which is why handlers that change them
 * end in Refresh or Reload. When a pass is started, the old data is cleaned up before the clock
 * moves.
 */
#include "tools/debugpages/DebugPassPages.h"

#include "backend/OnlineTimeManager.h"
#include "engine/values/Format.h"
#include "features/passes/level/LevelPassManager.h"
#include "features/passes/missions/SeasonPassMissionKinds.h"
#include "features/passes/missions/SeasonPassMissionsManager.h"
#include "features/passes/season/SeasonPassManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "profile/passes/ProfilePasses.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugHeaderControl.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"
#include "tools/debugmenu/controls/DebugToggleSwitchControl.h"
#include "tools/debugmenu/controls/DebugValueControl.h"
#include "tools/debugpages/common/DebugClockJump.h"
#include "tools/debugpages/common/DebugEventChooser.h"
#include "tools/debugpages/common/DebugMissionPicker.h"

namespace rummage {
namespace {

// Subtracted from a deadline, this leaves the deadline itself still ahead by half a minute;
// AFTER_END puts the clock a full minute past it.
constexpr TimeSpan BEFORE_END = TimeSpan::FromSeconds(30);
constexpr TimeSpan AFTER_END = TimeSpan::FromSeconds(60);
/// How far short of a secret bonus, or past it, the secret bonus rows put the tokens.
constexpr int SECRET_BONUS_MARGIN = 50;

// The header is also used in the toasts of the block, and the slot is the index into the board's
// mission and progress lists.
struct MissionBlock {
    const char* header;
    int slot;
};
// Each slot must exist on the board: CreateMissionDebugControls looks it up with at(), which
// throws for an index past the end.
constexpr MissionBlock MISSION_BLOCKS[]
    = {{"Current easy mission #1", 0}, {"Current easy mission #2", 1}, {"Current medium mission #1", 2},
        {"Current medium mission #2", 3}, {"Current hard mission #1", 4}, {"Current hard mission #2", 5}};

SeasonPassManager& Season()
{
    return SeasonPassManager::instance();
}

SeasonPassMissionsManager& Missions()
{
    return SeasonPassMissionsManager::instance();
}

LevelPassManager& LevelPass()
{
    return LevelPassManager::instance();
}

ProfileSeasonPass& SeasonEntry()
{
    return Profile::instance().seasonPass();
}

ProfileLevelPass& LevelPassEntry()
{
    return Profile::instance().levelPass();
}

ProfileSeasonPassMissions& Board()
{
    return Profile::instance().seasonPassMissions();
}

/// The season schedule as the start chooser lists it, each season keyed by its visual event id.
std::vector<DebugEventChooser::Record> SeasonRecords()
{
    std::vector<DebugEventChooser::Record> records;
    for (const EventTimeSchedule& season : Season().properties().eventsTimeSchedule()) {
        // The key is the id as decimal text, such as "7". CreateStartRows turns it back with
        // std::stoi, so it has to stay a plain number.
        records.push_back({Format("Event #{0} ({1:yyyy-MM-dd})", season.visualEventId, season.startTime),
            std::to_string(season.visualEventId), season.startTime, season.endTime});
    }
    return records;
}

/// A label whose text is fixed when the page is built.
void FixedLabel(Object& parent, const std::string& text, bool isTop = false, bool isBottom = false)
{
    DebugLabelControl::Create(parent, text, {.isTop = isTop, .isBottom = isBottom});
}

/// What every pass has: its premium switch and the button that makes every completed tier claimable again.
template <class Entry>
void CreatePremiumRows(Object& parent, const std::string& title, Entry& (*entry)(), std::function<void()> switchedOn,
    std::function<void(const std::string&)> toast)
{
    // The entry comes as a function pointer, so the handlers keep no reference to it and ask for
    // it again at each press.
    DebugToggleSwitchControl::Create(
        parent, title, [entry] { return entry().hasPremiumPass; },
        [entry, switchedOn](bool isOn) {
            // The flag is set before the callback runs, so that the callback sees the pass as
            // premium, and the save comes last to take in what it changed. Switching off skips the
            // callback, and an empty one is allowed.
            entry().hasPremiumPass = isOn;
            if (isOn && switchedOn)
                switchedOn();
            Profile::Save();
        });
    DebugButtonControl::Create(
        parent, "Unclaim ALL",
        [entry, toast] {
            // Replaces the whole list with default statuses, one for each tier, so its length is
            // right whatever it was before.
            entry().tierRewardClaimStatus.assign(Entry::TIERS_AMOUNT, {});
            Profile::Save();
            toast("All rewards unclaimed");
        },
        false, true);
}

/// The three jumps around a pass's last chance. An unset date leaves the clock where it is.
void CreateLastChanceJumps(Object& parent, std::function<DateTime()> endTime, std::function<DateTime()> lastChanceEnd,
    std::function<void(const std::string&)> toast)
{
    // The dates come as functions and are read at the press, so the jumps follow a pass that was
    // started after the page was built. Last chance begins at endTime: an end at 12:00:00 puts the
    // clock at 11:59:30.
    DebugButtonControl::Create(parent, "Fwd to Last Chance, (-30s)", [endTime, toast] {
        toast("Jumped to Last Chance (-30s)");
        DebugClockJump::JumpTo(endTime() - BEFORE_END);
    });
    DebugButtonControl::Create(parent, "Fwd to Last Chance Finish, (-30s)", [lastChanceEnd, toast] {
        toast("Jumped to Last Chance Finish(-30s)");
        DebugClockJump::JumpTo(lastChanceEnd() - BEFORE_END);
    });
    DebugButtonControl::Create(parent, "Fwd After Last Chance Finish, (+60s)", [lastChanceEnd, toast] {
        toast("Last Chance Finished (+60s)");
        DebugClockJump::JumpTo(lastChanceEnd() + AFTER_END);
    });
}

} // namespace

// Season pass

std::string DebugSeasonPassPopup::GetMissionText(const SeasonPassMission& mission)
{
    // An empty name marks a slot without a mission.
    if (mission.name.empty())
        return "-";
    const SeasonPassMissionKind* kind = FindSeasonPassMissionKind(mission.name);
    // A name that matches no known kind still gets a text, from the manager's general ToString.
    return kind ? kind->GetDescText(mission) : SeasonPassMissionsManager::ToString(mission);
}

void DebugSeasonPassPopup::CreateControls(Object& parent)
{
    CreateStatusRows(parent);
    DebugSpacerControl::Create(parent);
    CreateStartRows(parent);
    CreateJumpRows(parent);
    DebugSpacerControl::Create(parent);
    CreateMissionsRows(parent);
    DebugSpacerControl::Create(parent);
    CreateSecretBonusRows(parent);
    DebugSpacerControl::Create(parent);
    // The spacer after each block keeps the cards of the slots apart.
    for (const MissionBlock& block : MISSION_BLOCKS) {
        CreateMissionDebugControls(parent, block.header, block.slot);
        DebugSpacerControl::Create(parent);
    }
}

void DebugSeasonPassPopup::CreateStatusRows(Object& parent)
{
    const bool isUnlocked = Season().isUnlocked();
    FixedLabel(parent, Format("Current Tier: {0}", Season().CurrentTierIndex()), true);
    // Only the status card is cut short here. CreateControls still adds the start, jump and
    // mission rows, so a locked pass can be worked on too.
    if (!isUnlocked) {
        FixedLabel(parent, "SeasonPass still locked", false, true);
        return;
    }
    FixedLabel(parent, Format("Status: {0}", Season().status()));
    FixedLabel(parent, Format("Have Rewards to Claim: {0}", Season().hasRewardsPending()));
    FixedLabel(parent, Format("OverlayShown: {0}", SeasonEntry().showedRewardedOverlay));
    // The season pass has to be updated once premium is switched on, which the level pass page
    // does without.
    CreatePremiumRows(
        parent, "Premium Season Pass Active", &SeasonEntry, [] { Season().UpdateSeasonPass(); },
        [this](const std::string& text) { ShowToast(text); });
}

void DebugSeasonPassPopup::CreateStartRows(Object& parent)
{
    DebugHeaderControl::Create(parent, "Pass Start");
    DebugEventChooser::Create(
        parent, SeasonRecords(),
        [] {
            const ProfileSeasonPass& saved = SeasonEntry();
            // Stored ids count from one less than the visual ids that serve as keys: a running
            // event with id 4 is ticked under key "5". No running event gives an empty key.
            return saved.isEventRunning ? std::to_string(saved.currentEventId + 1) : std::string();
        },
        [this](const std::string& key) { SetPassStartFromSelection(key.empty() ? 0 : std::stoi(key)); }, true, false);
}

void DebugSeasonPassPopup::SetPassStartFromSelection(int visualEventId)
{
    // An id below 1 stands for clearing the pass. It becomes an empty key, for which the chooser
    // is asked for its time before the first start.
    const std::optional<DateTime> target
        = DebugEventChooser::Target(SeasonRecords(), visualEventId < 1 ? std::string() : std::to_string(visualEventId),
            DebugEventChooser::Default::BEFORE_FIRST_START, DebugEventChooser::Match::FIRST);
    ProfileSeasonPass& saved = SeasonEntry();
    // Read before the cleanup, so that the count goes by the pass as it stood: one still running
    // is counted as finished.
    if (saved.isEventRunning)
        ++saved.seasonPassesAlreadyFinished;
    Season().CleanupExpiredPassData();
    // Without a target the clock stays, yet the old pass has been cleaned up and the refresh below
    // still runs.
    if (target)
        DebugClockJump::JumpTo(*target);
    // Forced after the jump, so that the status belongs to the new time and not to the one just
    // left.
    Season().RefreshStatus(true);
    ShowToast(visualEventId < 1 ? std::string("Season Pass cleared")
                                : Format("Set to Season Pass event #{0} start", visualEventId));
    // The status labels and the token title are fixed text, so the page is built again to show the
    // new pass.
    Reload();
}

void DebugSeasonPassPopup::CreateJumpRows(Object& parent)
{
    const auto toast = [this](const std::string& text) { ShowToast(text); };
    DebugButtonControl::Create(parent, "Fwd to missions finish, (-30s)", [toast] {
        toast("Jumped to missions finish (-30s)");
        // The clock is reset before TimeRemaining is read, so the jump is measured from the clock
        // without an earlier shift and does not add to it. With two hours left it goes forward by
        // 1:59:30.
        DebugClockJump::Reset();
        DebugClockJump::JumpBy(Missions().TimeRemaining() - BEFORE_END);
    });
    CreateLastChanceJumps(
        parent, [] { return SeasonEntry().endTime; }, [] { return SeasonEntry().lastChanceEndTime; }, toast);
    // The title holds the token count as fixed text, so both setting and resetting the value have
    // to reload the page.
    DebugValueControl::Create(
        parent, Format("Tokens Received: {0} Set:", SeasonEntry().tokensReceived),
        [] { return SeasonEntry().tokensReceived; },
        [this](int tokens) {
            SeasonEntry().tokensReceived = tokens;
            Profile::Save();
            Reload();
        },
        {.resetValue = [this] {
            SeasonEntry().tokensReceived = 0;
            Profile::Save();
            Reload();
        }});
    DebugButtonControl::Create(parent, "Reset Season Pass",
        [this] {
            ShowToast("Season Pass reset");
            Season().ResetSeasonPass();
            Refresh();
        },
        {.style = DebugButtonControl::Style::CRITICAL, .isBottom = true});
}

void DebugSeasonPassPopup::CreateMissionsRows(Object& parent)
{
    DebugHeaderControl::Create(parent, "Missions");
    // Takes a function instead of fixed text, so the sum can be read again without building the
    // page anew.
    DebugLabelControl::Create(
        parent, "Current Missions Tokens", [] { return std::to_string(Missions().GetTotalKeysForCurrentMissions()); },
        true);
    DebugButtonControl::Create(parent, "Reset Missions", [this] {
        Missions().ResetAndStartAllMissions();
        ShowToast("Season Pass missions reset");
        Refresh();
    });
    DebugButtonControl::Create(
        parent, "Complete all missions",
        [this] {
            ProfileSeasonPassMissions& board = Board();
            int tokens = 0;
            // The same index is used for the mission and its progress, so the two lists must be
            // equally long.
            for (size_t slot = 0; slot < board.activeMissions.size(); ++slot) {
                board.currentAmountProgress[slot] = board.activeMissions[slot].amount;
                // The rewards are summed and added in one go: missions worth 50 and 100 lead to a
                // single AddTokens(150).
                tokens += board.activeMissions[slot].keysReward;
            }
            Profile::Save();
            Season().AddTokens(tokens);
            ShowToast("All Season Pass missions completed");
            Refresh();
        },
        false, true);
}

void DebugSeasonPassPopup::CreateSecretBonusRows(Object& parent)
{
    DebugHeaderControl::Create(parent, "Secret bonus");
    struct Step {
        const char* title;
        const char* toast;
        bool fromZero;
        // Called at the press, not when the page is built, so it uses the pass's figures of that
        // moment.
        int (*tokens)();
    };
    // Static because the button handlers keep a reference to their step after this function has
    // returned; a local array would leave it dangling.
    static constexpr Step STEPS[] = {
        {"Go to secret bonus (-50 tickets)", "Last tier opened", true,
            [] { return Season().TotalTokensInPass() - SECRET_BONUS_MARGIN; }},
        {"Go to secret bonus (+50 tickets)", "Secret bonus is near you", true,
            [] { return Season().TotalTokensInPass() + SECRET_BONUS_MARGIN; }},
        {"Go to the next secret bonus (+2450 tickets)", "Secret bonus possible to get", false,
            [] { return Season().SecretBonusTokens() - SECRET_BONUS_MARGIN; }},
    };
    for (const Step& step : STEPS) {
        DebugButtonControl::Create(
            parent, step.title,
            [this, &step] {
                // Zeroed in memory only: AddTokens saves it, or the page's hide does when the pass adds nothing.
                if (step.fromZero)
                    SeasonEntry().tokensReceived = 0;
                // AddTokens adds to what is held, so the first two steps land on an exact total
                // only because they start from zero: in a pass of 5000 tokens they give 4950 and
                // 5050. The third keeps the tokens held; a bonus of 2500 adds the 2450 of its
                // title.
                Season().AddTokens(step.tokens());
                ShowToast(step.toast);
                Refresh();
            },
            &step == &STEPS[0], &step == &STEPS[std::size(STEPS) - 1]);
    }
}

void DebugSeasonPassPopup::CreateMissionDebugControls(Object& parent, const std::string& header, int slot)
{
    const auto index = static_cast<size_t>(slot);
    // Used only while the block is built, for the progress limit and the picker's difficulty. The
    // handlers look the slot up again by index, since its mission can be replaced under them.
    const SeasonPassMission& built = Board().activeMissions.at(index);
    DebugHeaderControl::Create(parent, header);
    DebugLabelControl::Create(
        parent, "Current Mission", [index] { return GetMissionText(Board().activeMissions[index]); }, true);
    DebugValueControl::Create(
        parent, "Progress", [index] { return Board().currentAmountProgress[index]; },
        [slot, index](int progress) {
            // The old progress has to be taken before it is overwritten, because the award check
            // needs it to tell what changed. Setting 10 over 4 passes on 4 while the board already
            // holds 10.
            const int previous = Board().currentAmountProgress[index];
            // Current and last progress are set to the same value, so no difference is left
            // between them.
            Board().currentAmountProgress[index] = Board().lastAmountProgress[index] = progress;
            Profile::Save();
            Missions().TryAwardTokensOnMissionComplete(slot, previous);
        },
        {.maxValue = built.name.empty() ? 0 : built.amount});
    // Greyed out for an empty slot. A reroll reloads the page, because the progress limit above
    // was fixed for the old mission.
    DebugButtonControl::Create(parent, "Reroll Mission",
        [this, header, slot] {
            Missions().RerollMission(slot);
            ShowToast(Format("{0} rerolled", header));
            Reload();
        },
        {.isEnabled = [index] { return !Board().activeMissions[index].name.empty(); }});
    // Offers missions from the manager's pool, given the difficulty the slot had when the page was
    // built. A choice that IsMissionAvailable turns down leads to the refusal toast instead of a
    // start.
    DebugMissionPicker<SeasonPassMission>::Create(parent, Missions().pool(), built.difficulty,
        {.text =
                [](const SeasonPassMission& mission) {
                    return Format("{0} | Keys: {1}", GetMissionText(mission), mission.keysReward);
                },
            .selected = [index]() -> const SeasonPassMission* {
                // A reference and not a copy, as its address is returned; the pointer leads into
                // the board and holds only while the list of missions stays put. Null means that
                // nothing is selected.
                const SeasonPassMission& mission = Board().activeMissions[index];
                return mission.name.empty() ? nullptr : &mission;
            },
            .mayStart = [](const SeasonPassMission& mission) { return Missions().IsMissionAvailable(mission); },
            .start =
                [this, header, slot](const SeasonPassMission& mission) {
                    Missions().StartNewMission(slot, mission);
                    ShowToast(Format("{0} changed", header));
                    Reload();
                },
            .refused = [this] { ShowToast("The mission does not meet the requirements to start!"); },
            .isTop = false,
            .isBottom = true});
}

// Level pass

void DebugLevelPassPopup::CreateControls(Object& parent)
{
    CreateStatusRows(parent);
    DebugSpacerControl::Create(parent);
    CreateJumpRows(parent);
}

void DebugLevelPassPopup::CreateStatusRows(Object& parent)
{
    LevelPassManager& pass = LevelPass();
    const ProfileLevelPass& saved = LevelPassEntry();
    // The index counts from zero, so index 0 is shown as tier 1.
    FixedLabel(parent, Format("Current Tier: {0}", pass.CurrentTierIndex() + 1), true);
    FixedLabel(parent, Format("Current Habit Group: {0}", saved.currentPassHabitGroup));
    // Ends the card early for a locked pass; the jump rows, "Start New" among them, are still
    // added by CreateControls.
    if (!pass.isUnlocked()) {
        FixedLabel(parent, "LevelPass still locked", false, true);
        return;
    }
    const int remaining = pass.GetLevelsRemainingInPass();
    FixedLabel(parent, Format("Levels remaining in the Pass: {0}", remaining));
    // The levels left are added to the saved level: 12 left at level 340 gives 352.
    FixedLabel(parent, Format("Last Level for this pass: {0}", remaining + Profile::instance().progress().savedLevel));
    FixedLabel(parent, Format("Status: {0}", pass.status()));
    FixedLabel(parent, Format("Levels Completed: {0}", saved.levelsCompleted));
    FixedLabel(parent, Format("Have Rewards to Claim: {0}", pass.hasRewardsPending()));
    FixedLabel(parent, Format("OverlayShown: {0}", saved.showedRewardedOverlay));
    // The empty callback means that switching premium on just sets the flag and saves.
    CreatePremiumRows(
        parent, "Premium Level Pass Active", &LevelPassEntry, {}, [this](const std::string& text) { ShowToast(text); });
}

void DebugLevelPassPopup::CreateJumpRows(Object& parent)
{
    const auto toast = [this](const std::string& text) { ShowToast(text); };
    DebugButtonControl::Create(
        parent, "Start New",
        [toast] {
            toast("Level Pass Started");
            // The old pass is cleaned up before the new one is scheduled, so the cleanup cannot
            // touch the new dates.
            LevelPass().CleanupExpiredPassData();
            // Scheduled from the clock as it stands, offset and all; offline nothing is scheduled and the clock stays.
            LevelPass().ScheduleNewPass();
            // The start is read after scheduling. If the clock cannot be moved there, a second
            // toast says so.
            if (!DebugClockJump::JumpTo(LevelPassEntry().startTime))
                toast(DebugClockJump::START_NOT_CORRECT);
        },
        true, false);
    // The dates are read from the entry at the press, so these jumps also fit a pass just begun
    // with "Start New".
    CreateLastChanceJumps(
        parent, [] { return LevelPassEntry().endTime; }, [] { return LevelPassEntry().lastChanceEndTime; }, toast);
    DebugButtonControl::Create(parent, "Reset",
        [this] {
            ShowToast("Level Pass reset");
            LevelPass().ResetLevelPass();
            // The labels above were built from the old pass and need the refresh to follow the
            // reset.
            Refresh();
        },
        {.style = DebugButtonControl::Style::CRITICAL, .isBottom = true});
}

} // namespace rummage
