/*
 * Builds the debug rows of three scheduled events and puts their changes into the profile,
 * directly or through each event's manager. The shared base turns a manager's schedule into a
 * chooser of dated windows and offers a jump to just before the saved end; each page supplies its
 * own manager through manager(), so the same rows serve all three. The callbacks hold references
 * into the saved entry instead of copies, so that entry has to outlive the controls. A setter that
 * writes a saved field itself follows it with Profile::Save(), while one that goes through a
 * manager leaves the rest to the manager.
 */
#include "tools/debugpages/DebugPictureEventPages.h"

#include "base/Utils.h"
#include "engine/values/Format.h"
#include "features/events/pictures/coloring/ColoringPageEventManager.h"
#include "features/events/pictures/decoration/DecorationExpansionEventManager.h"
#include "features/events/pictures/picture/PictureEventManager.h"
#include "profile/Profile.h"
#include "profile/pictures/ProfileColoringPageEvent.h"
#include "profile/pictures/ProfileDecorationExpansionEvent.h"
#include "profile/pictures/ProfilePictureEvent.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugHeaderControl.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugRadioButtonsControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"
#include "tools/debugmenu/controls/DebugToggleSwitchControl.h"
#include "tools/debugmenu/controls/DebugValueControl.h"
#include "tools/debugpages/common/DebugClockJump.h"
#include "tools/debugpages/common/DebugSavedRows.h"

namespace rummage {
namespace {

using Default = DebugEventChooser::Default;

/// What a new picture event starts with.
constexpr int START_DIFFICULTY = 3;
// Lands the jump inside the window, with a little time left to watch the event close: a saved end
// of 12:00 puts the clock at 11:59.
constexpr TimeSpan BEFORE_END = TimeSpan::FromMinutes(1);

// Gives the concrete manager for calls such as CalculateDifficulty() that this page makes
// directly, where manager() returns only the shared base type.
PictureEventManager& picture()
{
    return PictureEventManager::instance();
}

// The id is the bare scene number as text, because CreateEventChooser() names the current event in
// that same form; the title is only for display. A window of scene 7 gets the title "Event #7" and
// the id "7". If one form changes, the other has to follow, or the running event is no longer
// matched.
std::vector<DebugEventChooser::Record> Records(const std::vector<RevealEventWindow>& schedule)
{
    std::vector<DebugEventChooser::Record> records;
    for (const RevealEventWindow& window : schedule) {
        const std::string id = std::to_string(window.visualEventId);
        records.push_back({Format("Event #{0}", window.visualEventId), id, window.startTime, window.endTime});
    }
    return records;
}

/// A count that the row writes and saves at once; its reset gives 0.
template <class Field>
void CreateSavedNumberRow(Object& parent, const std::string& title, Field& field, bool isTop, bool isBottom)
{
    // The cast and the assignment let one template serve plain ints and types such as Balance that
    // convert both ways. The field is captured by reference, so it must live as long as the row.
    DebugValueControl::Create(
        parent, title, [&field] { return static_cast<int>(field); },
        [&field](int value) {
            field = value;
            Profile::Save();
        },
        isTop, isBottom);
}

/// Marks done every picture step of the main steps before `mainStep`, and only those.
void MarkStepsBefore(ProfilePictureEvent& saved, int mainStep)
{
    // Walks all the main steps instead of stopping at `mainStep`, so that moving back also clears
    // what was done later. With 3, the picture steps of main steps 1 and 2 become true and those
    // from 3 on become false; with 1, nothing stays marked.
    for (int main = 1; main <= PictureEventManager::MAX_MAIN_STEPS; ++main) {
        for (int step : PictureEventManager::MainStepToStepNums(main))
            saved.stepsDone.at(static_cast<size_t>(step)) = main < mainStep;
    }
}

} // namespace

// What the three pages share

void DebugRevealEventPage::CreateEventChooser(Object& parent, Default whenNone, bool isTop, bool isBottom)
{
    // While no event is showing, the current id is empty and so equals none of the ids from
    // Records().
    CreateChooser(
        parent, manager(), Records(manager().eventsTimeSchedule()),
        [this] { return isShowingEvent() ? std::to_string(manager().currentEventId()) : std::string(); }, whenNone,
        isTop, isBottom);
}

void DebugRevealEventPage::CreateResetAndChooser(Object& parent, const std::string& toast, Default whenNone)
{
    CreateResetRow(parent, manager(), toast, true, true);
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Current Event");
    CreateEventChooser(parent, whenNone, true, true);
}

void DebugRevealEventPage::CreateToEndRow(Object& parent, bool isTop, bool isBottom)
{
    // The end is read when the button is pressed, not when the row is built, so the jump follows
    // whichever event is saved by then.
    DebugButtonControl::Create(
        parent, "To the event's end", [this] { DebugClockJump::JumpTo(manager().savedEvent().endTime - BEFORE_END); },
        isTop, isBottom);
}

bool DebugRevealEventPage::isShowingEvent() const
{
    // Both halves are needed: the save can say that an event runs before its scene is read. Rows
    // that dereference properties() rely on this check to come first.
    return manager().isCurrentEventLoad() && manager().savedEvent().isEventRunning;
}

// Picture event

RevealEventManager& DebugPictureEventPopup::manager() const
{
    return picture();
}

void DebugPictureEventPopup::CreateControls(Object& parent)
{
    ProfilePictureEvent& saved = PictureEventManager::entry();
    CreateResetAndChooser(parent, "Current Picture Event was reset", Default::BEFORE_FIRST_START);
    // Decided once, while the page is built; an event loaded later gets its end row only with the
    // next build.
    if (picture().isCurrentEventLoad()) {
        DebugSpacerControl::Create(parent);
        CreateToEndRow(parent, true, true);
    }
    DebugSpacerControl::Create(parent);
    CreateStateRows(parent);
    DebugSpacerControl::Create(parent);
    CreateProgressRows(parent);
    DebugSpacerControl::Create(parent);
    // The two flags at the end mark the first and the last row of a card. This row opens the card
    // and the difficulty row closes it, so a row put between them needs both flags false.
    CreateSavedFlagRow(parent, "Use Segmentation", saved.isUsingSegmentation, true, false);
    DebugValueControl::Create(
        parent, "Difficulty (1 [extra hard] - 4 [easy])", [&saved] { return saved.currentDifficultyLevel; },
        [&saved](int level) {
            saved.currentDifficultyLevel = level;
            Profile::Save();
        },
        {.resetValue =
                [&saved] {
                    // The reset goes to 3, the starting difficulty, and not to the lower limit of
                    // 1.
                    saved.currentDifficultyLevel = START_DIFFICULTY;
                    Profile::Save();
                },
            .minValue = 1,
            .maxValue = 4,
            .isBottom = true});
    // Pointers, so that the rows write into the saved entry itself. Titles count from 1 and the
    // array from 0: index 0 is "Currency 1".
    Balance* currencies[] = {&saved.currency1, &saved.currency2, &saved.currency3};
    for (int i = 0; i < 3; ++i) {
        DebugSpacerControl::Create(parent);
        CreateSavedNumberRow(parent, Format("Currency {0}", i + 1), *currencies[i], true, true);
    }
    DebugSpacerControl::Create(parent);
    CreateFlagResetRow(
        parent, "Reset Start Popup", saved.showedStartPopup,
        [this] { ShowToast("Picture Event Start Popup has been reset"); }, true, false);
    DebugButtonControl::Create(
        parent, "Reset FTUE",
        [&saved] {
            // One press clears two flags with a single save, which is why this is a plain button
            // and not a CreateFlagResetRow(), which takes one flag.
            saved.showedFTUE = saved.showedSeasonalFrameRewardFTUE = false;
            Profile::Save();
        },
        false, true);
}

void DebugPictureEventPopup::CreateStateRows(Object& parent)
{
    ProfilePictureEvent& saved = PictureEventManager::entry();
    // Wraps a label's text so that it reads "-" until isShowingEvent() holds. The inner callback
    // isn't run before then, which "Name" depends on, as it dereferences properties(). The
    // callback is moved into the returned closure because the label calls it long after this
    // function has ended.
    const auto whileShowing = [this](std::function<std::string()> value) {
        return [this, value = std::move(value)] { return isShowingEvent() ? value() : std::string("-"); };
    };
    DebugLabelControl::Create(parent, "Name",
        whileShowing([] { return Utils::ToTitleCase(picture().properties()->currentEventName); }), true);
    DebugLabelControl::Create(parent, "Relevant Milestone", whileShowing([] {
        // Milestones count from 1, so anything lower stands for none: 0 shows "-" and 1 shows "1".
        const int milestone = picture().GetRelevantMilestone();
        return milestone >= 1 ? std::to_string(milestone) : std::string("-");
    }));
    DebugLabelControl::Create(
        parent, "Minutes Done Tier 2", whileShowing([&saved] { return std::to_string(saved.minutesToDoneTier2); }));
    DebugLabelControl::Create(parent, "User Start",
        whileShowing([&saved] { return saved.userExactStartTime.ToString("yyyy-MM-dd, HH:mm:ss"); }), false, true);
}

void DebugPictureEventPopup::CreateProgressRows(Object& parent)
{
    ProfilePictureEvent& saved = PictureEventManager::entry();
    DebugValueControl::Create(
        parent, Format("Current Main Step (1-{0})", PictureEventManager::MAX_MAIN_STEPS),
        [&saved] { return saved.currentMainStep; },
        [&saved](int mainStep) {
            // The steps, the currencies and the main step change together and are saved once, so
            // that the save never holds a main step that disagrees with the steps marked done.
            // Choosing 4 leaves main steps 1 to 3 done and 4 open.
            MarkStepsBefore(saved, mainStep);
            saved.ResetCurrencies();
            saved.currentMainStep = mainStep;
            Profile::Save();
        },
        {.resetValue =
                [&saved] {
                    saved.currentMainStep = 1;
                    // Clears the whole array, whereas MarkStepsBefore() touches only the steps
                    // that MainStepToStepNums() lists.
                    saved.stepsDone.fill(false);
                    saved.ResetCurrencies();
                    Profile::Save();
                },
            .minValue = 1,
            .maxValue = PictureEventManager::MAX_MAIN_STEPS,
            .isTop = true});
    // A chosen tier starts without items, so both counts return to 0. The difficulty is calculated
    // once the new tier is in place and before the save; Reload() comes last, when the entry is
    // complete.
    const auto setTier = [this, &saved](int tier) {
        saved.lastProgressTierCurrencyCollected = 0;
        saved.progressTierCurrencyCollected = 0;
        saved.currentProgressTier = tier;
        picture().CalculateDifficulty();
        Profile::Save();
        Reload();
    };
    // The same closure serves as setter and reset, so a reset to tier 0 also clears the items and
    // recalculates the difficulty.
    DebugValueControl::Create(parent, "Current Progress Bar Tier", [&saved] { return saved.currentProgressTier; },
        setTier, {.resetValue = [setTier] { setTier(0); }, .maxValue = picture().MAX_PROGRESS_GOALS_CURERRENT()});
    DebugValueControl::Create(
        parent, "Progress Bar Items (only)", [&saved] { return saved.progressTierCurrencyCollected.value(); },
        [&saved](int items) {
            // Keeps the last count from exceeding the collected one. With a last count of 8,
            // setting 5 items takes it to 0, while setting 10 leaves it at 8.
            if (items < saved.lastProgressTierCurrencyCollected)
                saved.lastProgressTierCurrencyCollected = 0;
            saved.progressTierCurrencyCollected = items;
            Profile::Save();
        },
        {.resetValue =
                [&saved] {
                    saved.lastProgressTierCurrencyCollected = 0;
                    saved.progressTierCurrencyCollected = 0;
                    Profile::Save();
                },
            .isBottom = true});
}

// Colouring page

RevealEventManager& DebugColoringPageEventPopup::manager() const
{
    return ColoringPageEventManager::instance();
}

void DebugColoringPageEventPopup::CreateControls(Object& parent)
{
    // The concrete type is needed for the cheat calls below, which the page doesn't make through
    // manager().
    ColoringPageEventManager& coloring = ColoringPageEventManager::instance();
    ProfileColoringPageEvent& saved = ColoringPageEventManager::entry();
    CreateResetRow(parent, manager(), "Current Coloring Page Event was reset", true, false);
    CreateFlagResetRow(
        parent, "Reset Start Popup", saved.showedStartPopup,
        [this] { ShowToast("Coloring Page Event Start Popup has been reset"); }, false, false);
    CreateFlagResetRow(parent, "Reset FTUE", saved.showedTutorialOverlay, {}, false, true);
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Current Event");
    DebugLabelControl::Create(
        parent, "Name",
        [this, &coloring] {
            return isShowingEvent() ? Utils::ToTitleCase(coloring.properties()->currentEventName) : std::string("-");
        },
        true);
    // Read once, so that the two rows agree on which of them closes the card: with an event loaded
    // the end row does, otherwise the chooser does.
    const bool hasEnd = coloring.isCurrentEventLoad();
    CreateEventChooser(parent, Default::BEFORE_FIRST_START, false, !hasEnd);
    if (hasEnd)
        CreateToEndRow(parent, false, true);
    DebugSpacerControl::Create(parent);
    CreateSavedNumberRow(parent, "Currency", saved.currency, true, false);
    // Shows the saved tier but changes it through the manager, so that the manager handles the
    // change and no save is made here. The paint switch below works through the manager in the
    // same way.
    DebugValueControl::Create(
        parent, "Current Tier", [&saved] { return saved.currentTier; },
        [&coloring](int tier) { coloring.CheatUpdateTier(tier); }, false, true);
    DebugSpacerControl::Create(parent);
    DebugButtonControl::Create(
        parent, "Unlock All Colors (breaks progression)",
        [this, &coloring] {
            coloring.CheatUnlockAllColors();
            ShowToast("All Colors Unlocked. This will break the progression of the feature!");
        },
        true);
    DebugToggleSwitchControl::Create(
        parent, "Cheat paint all areas", [&coloring] { return coloring.cheatDebugPaint(); },
        [&coloring](bool paintAll) { coloring.CheatDebugPaint(paintAll); }, false, true);
}

// Decoration expansion

RevealEventManager& DebugDecorationExpansionEventPopup::manager() const
{
    return DecorationExpansionEventManager::instance();
}

void DebugDecorationExpansionEventPopup::CreateControls(Object& parent)
{
    ProfileDecorationExpansionEvent& saved = DecorationExpansionEventManager::entry();
    // "None" puts the clock after the first window here, where the other two pages put it before
    // the first start.
    CreateResetAndChooser(parent, "Current Decoration Expansion Event has been reset", Default::AFTER_FIRST_END);
    DebugSpacerControl::Create(parent);
    // Asks only the saved flag, not whether the scene is loaded, since the row needs no more than
    // the saved end time. The spacer belongs to the branch, so that no double gap is left when the
    // row is absent.
    if (saved.isEventRunning) {
        CreateToEndRow(parent, true, true);
        DebugSpacerControl::Create(parent);
    }
    CreateSavedNumberRow(parent, "Currency", saved.currency, true, true);
    DebugSpacerControl::Create(parent);
    // The chosen number is stored as it is, so reordering StepOptionsEnum would change the meaning
    // of steps already saved.
    const auto options = DebugChoiceControl::EnumChoices<StepOptionsEnum>(&Utils::ToTitleCase);
    for (size_t step = 0; step < ProfileDecorationExpansionEvent::MAX_STEPS; ++step) {
        DebugRadioButtonsControl::Create(
            parent, Format("Step {0}", step + 1), options, [&saved, step] { return saved.stepsDone.at(step); },
            [&saved, step](int choice) {
                // Both arrays take the same choice, so that they agree for this step. "Step 1"
                // writes index 0 of each.
                saved.stepsDone.at(step) = saved.stepsSet.at(step) = choice;
                Profile::Save();
            },
            step == 0, step + 1 == ProfileDecorationExpansionEvent::MAX_STEPS);
    }
    DebugSpacerControl::Create(parent);
    CreateFlagResetRow(
        parent, "Reset Start Popup", saved.showedStartPopup,
        [this] { ShowToast("Decoration Expansion Event Start Popup has been reset"); }, true, false);
    CreateFlagResetRow(parent, "Reset Tutorial Popup", saved.showedTutorialOverlay, {}, false, true);
}

} // namespace rummage
