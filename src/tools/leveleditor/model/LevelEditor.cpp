/*
 * Keeps the open level in the controls themselves: level() gathers a document from the sliders,
 * the badge and the sections, and Show spreads one over them. Edits arrive through the callbacks
 * that Init wires up, and each pushes a whole document onto the history, from which Undo reloads
 * the one before. Init has to run first, since the other steps use the controls it binds, and the
 * mode must be set before Load, as it selects the level that LevelEditorCursor finds, checks and
 * names the path of. Save checks the document and writes it only when no issue is an error.
 */
#include "tools/leveleditor/model/LevelEditor.h"

#include "engine/core/PerRun.h"
#include "engine/templates/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Slider.h"
#include "level/data/LevelManager.h"
#include "level/data/LevelValidator.h"
#include "level/items/ItemManager.h"
#include "level/specials/TreasureChest.h"
#include "profile/Profile.h"
#include "tools/leveleditor/model/LevelEditorCursor.h"
#include "tools/leveleditor/model/LevelEditorFolder.h"
#include "tools/leveleditor/sections/BoardEditor.h"
#include "tools/leveleditor/sections/GoalsEditor.h"
#include "tools/leveleditor/sections/SegmentationOverridesEditor.h"
#include "tools/leveleditor/sections/ShapeEditor.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace rummage {
namespace {

// Stored inverted, so that a flag still at false means that validation is on.
PerRun<bool> s_validationOff;

std::string DurationText(float seconds)
{
    // Rounds down to whole seconds: 125.7 becomes 125 and reads "2:05".
    const int whole = static_cast<int>(std::floor(seconds));
    return fmt::format("{0:d}:{1:02d}", whole / 60, whole % 60);
}

std::string NumberText(float value)
{
    return fmt::format("{}", value);
}

bool HasError(const std::vector<LevelEditorIssue>& issues)
{
    return std::ranges::any_of(issues, &LevelEditorIssue::isError);
}

} // namespace

bool LevelEditor::validation()
{
    return !*s_validationOff;
}

void LevelEditor::setValidation(bool on)
{
    *s_validationOff = !on;
}

LevelProperties LevelEditor::BlankLevel()
{
    return {.duration = 120, .badge = LevelBadge::NONE, .assist = 0, .ease = 10, .superEase = 20, .complexity = 0};
}

void LevelEditor::ReadProperties(Properties& properties)
{
    properties.Read("autoValidation", m_autoValidation);
}

void LevelEditor::Init()
{
    // The five sliders share one handler, which rereads all of them, so it needs no word of which
    // one moved.
    const auto bind = [this](SliderControl& control, std::string_view slider, std::string_view label) {
        control = {Bind<Slider>(slider), Bind<TextGraphic>(label)};
        control.slider->OnValueChanged.Subscribe(this, &LevelEditor::OnSliderChanged);
    };
    bind(m_durationSlider, "DurationSlider", "DurationText");
    bind(m_assistSlider, "AssistSlider", "AssistText");
    bind(m_easeSlider, "EaseSlider", "EaseText");
    bind(m_superEaseSlider, "SuperEaseSlider", "SuperEaseText");
    bind(m_complexitySlider, "ComplexitySlider", "ComplexityText");

    m_badgeNone = Bind<Button>("BadgeNone");
    m_badgeHard = Bind<Button>("BadgeHard");
    m_badgeExtreme = Bind<Button>("BadgeExtreme");
    const auto onBadge = [this](LevelBadge badge) {
        // The badge is set before the step is pushed, because the step records what level() reads
        // at that moment.
        SetBadge(badge);
        PushUndoStep();
    };
    m_badgeNone->OnClick.Subscribe(this, [onBadge] { onBadge(LevelBadge::NONE); });
    m_badgeHard->OnClick.Subscribe(this, [onBadge] { onBadge(LevelBadge::HARD); });
    m_badgeExtreme->OnClick.Subscribe(this, [onBadge] { onBadge(LevelBadge::EXTREME); });

    m_shapeEditor = object().GetInChildren<ShapeEditor>();
    m_overridesEditor = object().GetInChildren<SegmentationOverridesEditor>();
    m_goalsEditor = object().GetInChildren<GoalsEditor>();
    m_boardEditor = object().GetInChildren<BoardEditor>();
    m_shapeEditor->Init({this, &LevelEditor::OnSectionChanged});
    m_overridesEditor->Init({this, &LevelEditor::OnSectionChanged});
    // Passed as a function rather than an id, so that the goals and the board get the shape of the
    // moment whenever they ask.
    const auto getShape = [this] { return GetShape(); };
    m_goalsEditor->Init({this, &LevelEditor::OnItemsChanged}, getShape);
    m_boardEditor->Init({this, &LevelEditor::OnItemsChanged}, getShape);
    // Comes last because it forwards the step to the goals and board editors found above.
    setSnap(3);
}

void LevelEditor::setSnap(int snap)
{
    m_snap = snap;
    m_goalsEditor->setSnap(snap);
    m_boardEditor->setSnap(snap);
}

float LevelEditor::duration() const
{
    // A file's duration between two notches stays as it is until the slider leaves the notch that it was put on:
    // saving an unchanged level must not round it.
    const float notch = m_durationSlider.slider->value();
    // For a file of 100 seconds whose slider settled on notch 7, this gives 100 rather than 105;
    // notch 8 gives 120, and a return to notch 7 gives 100 again, as the remembered pair is
    // replaced only by SetSliders.
    return m_shownDuration && m_shownDuration->notch == notch ? m_shownDuration->seconds
                                                              : notch * DURATION_SLIDER_STEP_SIZE;
}

float LevelEditor::assist() const
{
    // The slider counts steps of 5 percent, so notch 3 reads as 15.
    return m_assistSlider.slider->value() * ASSIST_SLIDER_STEP_SIZE;
}

int LevelEditor::ease() const
{
    return static_cast<int>(m_easeSlider.slider->value());
}

int LevelEditor::superEase() const
{
    return static_cast<int>(m_superEaseSlider.slider->value());
}

int LevelEditor::complexity() const
{
    return static_cast<int>(m_complexitySlider.slider->value());
}

LevelProperties LevelEditor::level() const
{
    return {
        .duration = duration(),
        .badge = m_badge,
        .assist = assist(),
        .ease = ease(),
        .superEase = superEase(),
        .complexity = complexity(),
        .shape = m_shapeEditor->Save(),
        .segmentationOverrides = m_overridesEditor->Save(),
        .goals = m_goalsEditor->Save(),
        .board = m_boardEditor->Save(),
    };
}

std::string LevelEditor::GetShape() const
{
    return m_shapeEditor->id();
}

void LevelEditor::Load()
{
    const auto found = LevelEditorCursor::Find(mode);
    if (!found)
        return;
    // The document as found becomes the first history entry, so the oldest state that Undo can
    // reach is the file's own and not one read back from the controls.
    StartHistory(*found);
    Show(*found);
    // Cleared only after Show, so that the level counts as unchanged whatever happened while the
    // controls were filled.
    m_dirty = false;
    m_issues.clear();
    Validate();
}

// The cursor stays where it is, so a later Save writes the blank level over the file of the level
// that was open. That is why the level counts as changed from the start.
void LevelEditor::Clear()
{
    const LevelProperties blank = BlankLevel();
    StartHistory(blank);
    Show(blank);
    m_dirty = true;
}

void LevelEditor::Add(const LevelProperties& normal, const LevelProperties& easy)
{
    if (mode != LevelMode::STANDARD)
        return;
    LevelManager& levels = LevelManager::instance();
    ProfileProgress& progress = Profile::instance().progress();
    // Both calls store the index they return, and the second one stands. Load then opens the level
    // there in the profile's current difficulty, which need not be the variant added last.
    progress.savedLevel = levels.Add(normal, LevelDifficulty::NORMAL, true);
    progress.savedLevel = levels.Add(easy, LevelDifficulty::EASY, false);
    Load();
}

void LevelEditor::StartHistory(const LevelProperties& level)
{
    // A new stack rather than a cleared one, since Clear would leave the old documents in their
    // slots.
    m_history = DropOutStack<LevelProperties>(HISTORY_CAPACITY);
    m_history.Push(level);
}

void LevelEditor::Show(const LevelProperties& level)
{
    SetSliders(level);
    WriteLabels(level);
    SetBadge(level.badge);
    // The shape goes in before the goals and the board, so that a request for the shape's id while
    // they load is answered from the new level.
    m_shapeEditor->Load(level.shape);
    m_overridesEditor->Load(level.segmentationOverrides);
    m_goalsEditor->Load(level.goals);
    m_boardEditor->Load(level.board);
    RecountItems();
}

void LevelEditor::SetSliders(const LevelProperties& level)
{
    m_durationSlider.slider->SetValueWithoutNotify(level.duration / DURATION_SLIDER_STEP_SIZE);
    // The notch is read back from the slider instead of computed, so that duration() compares
    // against the position the slider really took.
    m_shownDuration = ShownDuration{level.duration, m_durationSlider.slider->value()};
    m_assistSlider.slider->SetValueWithoutNotify(level.assist / ASSIST_SLIDER_STEP_SIZE);
    m_easeSlider.slider->SetValueWithoutNotify(static_cast<float>(level.ease));
    m_superEaseSlider.slider->SetValueWithoutNotify(static_cast<float>(level.superEase));
    m_complexitySlider.slider->SetValueWithoutNotify(static_cast<float>(level.complexity));
}

void LevelEditor::WriteLabels(const LevelProperties& level)
{
    m_durationSlider.label->setText(DurationText(level.duration));
    m_assistSlider.label->setText(NumberText(level.assist) + "%");
    m_easeSlider.label->setText(NumberText(level.ease));
    m_superEaseSlider.label->setText(NumberText(level.superEase));
    m_complexitySlider.label->setText(NumberText(level.complexity));
}

void LevelEditor::SetBadge(LevelBadge badge)
{
    m_badge = badge;
    RefreshBadgeButton();
}

void LevelEditor::RefreshBadgeButton()
{
    // The button of the current badge is the one that cannot be clicked, so a click always changes
    // the badge and never records a step without a change.
    m_badgeNone->setInteractable(m_badge != LevelBadge::NONE);
    m_badgeHard->setInteractable(m_badge != LevelBadge::HARD);
    m_badgeExtreme->setInteractable(m_badge != LevelBadge::EXTREME);
}

void LevelEditor::RecountItems()
{
    m_count = m_goalsEditor->count() + m_boardEditor->count();
}

void LevelEditor::PushUndoStep()
{
    // Call this after the controls have changed: the newest entry stands for the state on screen.
    // Once 50 entries are held, the next one pushes out the oldest.
    m_history.Push(level());
    m_dirty = true;
}

void LevelEditor::Undo()
{
    // The newest entry is the current state, so one entry means nothing to go back to. With the
    // entries loaded, A and B, an undo drops B and shows A, and a second one shows the loaded
    // level.
    if (m_history.Count() <= 1)
        return;
    m_history.Pop();
    const LevelProperties previous = m_history.Peek();
    // Set quietly: a slider that recorded its own step here would make every other undo do nothing.
    SetSliders(previous);
    // Only slider values are used for the labels, so it does no harm that the sections still hold
    // the later state here.
    WriteLabels(level());
    SetBadge(previous.badge);
    m_shapeEditor->Load(previous.shape);
    m_overridesEditor->Load(previous.segmentationOverrides);
    m_goalsEditor->Load(previous.goals);
    m_boardEditor->Load(previous.board);
    RecountItems();
    // Set even when the undo leads back to the loaded document, as the two are not compared.
    m_dirty = true;
    Validate();
}

std::vector<LevelEditorIssue> LevelEditor::Check(const LevelProperties& level, bool saving) const
{
    const auto standing = LevelEditorCursor::ValidationStanding(mode, saving);
    // An empty list also means that nothing was checked, and callers treat it as free of errors:
    // with validation off, Save goes on to write.
    if (!validation() || !standing)
        return {};
    const LevelValidator::Options& options = standing->options;
    std::vector<LevelEditorIssue> issues;
    for (const ValidationIssue& found : LevelValidator::Validate(level, options).issues) {
        issues.push_back({.severity = found.severity,
            .description = found.description,
            .mode = options.mode,
            .id = standing->challengeID,
            .index = options.index,
            .difficulty = options.difficulty});
    }
    return issues;
}

void LevelEditor::Validate()
{
    m_issues = Check(level(), false);
    // Raised after the issues are stored, so listeners that read issues() get the new ones. Issues
    // that are not errors still give true.
    OnValidationStateChanged.Raise(!HasError(m_issues));
}

bool LevelEditor::Save()
{
    // Read once, so that the document checked is the very one written.
    const LevelProperties record = level();
    m_issues = Check(record, true);
    // The write is tried only when no issue is an error; if either fails, the level stays marked
    // as it was.
    if (HasError(m_issues) || !WriteLevel(record))
        return false;
    m_dirty = false;
    return true;
}

bool LevelEditor::WriteLevel(const LevelProperties& record)
{
    const std::string path = LevelEditorCursor::Path(mode);
    // The path is empty in holiday challenge mode when no challenge is running.
    if (path.empty())
        return false;
    if (!LevelEditorFolder::Write(path, record.Serialize().Dump(), mode))
        return false;
    LevelManager::instance().ResetMetaProperties();
    return true;
}

void LevelEditor::CheckTreasureChestKeys()
{
    const GoalsProperties goals = m_goalsEditor->Save();
    const BoardProperties board = m_boardEditor->Save();
    const auto inSmallChest = [](const auto& item) { return item.container == ItemContainer::SMALL_CHEST; };
    // A small chest among the goals or on the board calls for the key, but only a key on the board
    // satisfies the check below.
    if (!std::ranges::any_of(goals.items, inSmallChest) && !std::ranges::any_of(board.items, inSmallChest))
        return;
    const ItemManager& items = ItemManager::instance();
    const bool hasKey = std::ranges::any_of(board.items, [&](const BoardItemProperties& item) {
        const ItemProperties* properties = items.GetProperties(item.id);
        // The lookup can give null for an id, so the pointer is tested before its type is read.
        return properties && properties->type == ItemType::KEY && item.id == TreasureChest::KEY_ITEM_IDS[0];
    });
    if (hasKey)
        return;
    m_boardEditor->Add(TreasureChest::KEY_ITEM_IDS[0]);
    // Recorded after the key is added, so that the newest history entry includes it.
    PushUndoStep();
}

void LevelEditor::OnSliderChanged()
{
    // The sliders already hold their new positions here, so labels and history entry agree.
    WriteLabels(level());
    PushUndoStep();
}

void LevelEditor::OnSectionChanged()
{
    PushUndoStep();
    if (m_autoValidation)
        Validate();
}

void LevelEditor::OnItemsChanged()
{
    RecountItems();
    PushUndoStep();
    // Runs before validation, so that a key added here is part of the level that gets checked, and
    // after the push, so that the edit itself has its own entry.
    CheckTreasureChestKeys();
    if (m_autoValidation)
        Validate();
}

} // namespace rummage
