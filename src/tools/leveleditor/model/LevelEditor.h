// The editor's model of the open level: five sliders, the badge buttons and the four sections of the form. It builds a
// level document from them, loads one into them, keeps an undo history, validates and writes the level file.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "level/data/LevelProperties.h"
#include "tools/leveleditor/model/DropOutStack.h"
#include "tools/leveleditor/model/LevelEditorIssue.h"

#include <optional>
#include <vector>

namespace rummage {

class BoardEditor;
class Button;
class GoalsEditor;
class SegmentationOverridesEditor;
class ShapeEditor;
class Slider;
class TextGraphic;

class LevelEditor : public Component {
public:
    /// Seconds.
    static constexpr int DURATION_MIN_VALUE = 15;
    static constexpr int DURATION_MAX_VALUE = 600;
    static constexpr int DURATION_SLIDER_STEP_SIZE = 15;
    /// Percent.
    static constexpr int ASSIST_SLIDER_STEP_SIZE = 5;
    /// Goal and board items together above which the screen warns.
    static constexpr int MAX_ITEMS = 300;
    static constexpr int HISTORY_CAPACITY = 50;

    /// At the end of every Validate: whether no issue is an error.
    static inline Event<bool> OnValidationStateChanged;

    /// When off, validation and the checks of Save are skipped. On at the start of each run.
    static bool validation();
    static void setValidation(bool on);

    /// The blank level that Clear and the empty template start from.
    static LevelProperties BlankLevel();

    /// Binds the controls and the sections.
    void Init();

    /// Which kind of level Load opens. The screen sets it first.
    LevelMode mode = LevelMode::STANDARD;

    /// The step of item counts: 3, or 1 for free counts.
    int snap() const { return m_snap; }
    void setSnap(int snap);

    /// Opens the level at the cursor, from its file. Without one, nothing changes.
    void Load();
    /// Validates and writes the level file; false, writing nothing, while an issue is an error.
    bool Save();
    /// Replaces the open level by the blank one, unsaved.
    void Clear();
    /// Adds a standard level from a template pair, and opens it.
    void Add(const LevelProperties& normal, const LevelProperties& easy);
    /// Back to the history's previous entry; nothing right after a load.
    void Undo();
    /// Recomputes the issues and raises OnValidationStateChanged.
    void Validate();
    /// Records the controls as a new history entry.
    void PushUndoStep();
    /// Adds to the board the key of every kind of chest that the level holds and whose key is not on the board yet.
    void CheckTreasureChestKeys();

    /// The document that the controls show.
    LevelProperties level() const;
    /// The open level's shape id; empty for none.
    std::string GetShape() const;
    /// Goal and board items together.
    int count() const { return m_count; }
    /// Changed since the last load or successful save.
    bool dirty() const { return m_dirty; }
    LevelBadge badge() const { return m_badge; }
    const std::vector<LevelEditorIssue>& issues() const { return m_issues; }
    int historyCount() const { return m_history.Count(); }

    // What the sliders read, in the document's units.

    /// Seconds.
    float duration() const;
    /// Percent.
    float assist() const;
    int ease() const;
    int superEase() const;
    int complexity() const;

private:
    struct SliderControl {
        Ref<Slider> slider;
        Ref<TextGraphic> label;
    };
    /// The duration of the document last put into the sliders, and the notch that the slider took for it.
    struct ShownDuration {
        /// Seconds.
        float seconds;
        float notch;
    };

    void ReadProperties(Properties& properties) override;

    void Show(const LevelProperties& level);
    void SetSliders(const LevelProperties& level);
    void WriteLabels(const LevelProperties& level);
    void SetBadge(LevelBadge badge);
    void RefreshBadgeButton();
    void RecountItems();
    void StartHistory(const LevelProperties& level);
    bool WriteLevel(const LevelProperties& level);
    /// Saving sees a holiday challenge level at its level number, where validating sees it at its step.
    std::vector<LevelEditorIssue> Check(const LevelProperties& level, bool saving) const;

    void OnSliderChanged();
    void OnSectionChanged();
    void OnItemsChanged();

    bool m_autoValidation = true;
    SliderControl m_durationSlider, m_assistSlider, m_easeSlider, m_superEaseSlider, m_complexitySlider;
    Ref<Button> m_badgeNone, m_badgeHard, m_badgeExtreme;
    Ref<ShapeEditor> m_shapeEditor;
    Ref<SegmentationOverridesEditor> m_overridesEditor;
    Ref<GoalsEditor> m_goalsEditor;
    Ref<BoardEditor> m_boardEditor;
    DropOutStack<LevelProperties> m_history{HISTORY_CAPACITY};
    std::optional<ShownDuration> m_shownDuration;
    int m_snap = 3;
    int m_count = 0;
    bool m_dirty = false;
    LevelBadge m_badge = LevelBadge::NONE;
    std::vector<LevelEditorIssue> m_issues;
};

} // namespace rummage
