// One row of the overrides section: for which platform, source and skill group it holds, and its three multipliers
// as percent sliders. Its skill button makes the row's group this device's own, for a play test under it.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "level/data/SegmentationOverrides.h"

namespace rummage {

class Button;
class Slider;
class TextGraphic;

class SegmentationOverrideEditor : public Component {
public:
    using RowCallback = Callback<SegmentationOverrideEditor&>;

    /// Percent.
    static constexpr int SLIDER_MIN_VALUE = 25;
    static constexpr int SLIDER_MAX_VALUE = 250;
    static constexpr std::string_view PREFAB_PATH = "SegmentationOverrideEditor";
    static constexpr std::string_view PLATFORM_NAMES[] = {"All Platforms", "Android", "iOS"};
    static constexpr std::string_view SOURCE_NAMES[]
        = {"All Sources", "CPI", "CPE", "CPB", "NET", "ROI", "ORG", "TOR", "PAY"};
    static constexpr std::string_view SKILL_NAMES[]
        = {"All Skills", "Skill Group 1", "Skill Group 2", "Skill Group 3", "Skill Group 4", "Skill Group 5"};

    void Init(
        const SegmentationOverrideProperties& entry, RowCallback changed, RowCallback selected, RowCallback removed);
    SegmentationOverrideProperties Save() const;
    /// The skill button is usable unless the row's group is already the player's.
    void Refresh();

    SegmentationOverrides::Platform platform = SegmentationOverrides::Platform::ALL;
    SourceSegment sourceSegment = SourceSegment::UNKNOWN;
    SkillSegment skillSegment = SkillSegment::UNKNOWN;

    /// As a pick in the key's picker does: "platform", "source" or "skill".
    void ChooseKey(std::string_view key, int value);

private:
    struct PercentSlider {
        Ref<Slider> slider;
        Ref<TextGraphic> text;
    };

    void BindSlider(
        PercentSlider& slider, std::string_view name, std::string_view text, float multiplier, std::string_view what);
    void ShowPercent(const PercentSlider& slider) const;
    void ShowKeys();
    void OpenPicker(std::string_view popup, std::string_view key, int value);

    RowCallback m_changed, m_selected, m_removed;
    PercentSlider m_duration, m_goalItems, m_boardItems;
    Ref<TextGraphic> m_platformText, m_sourceText, m_skillText, m_skillRadioText;
    Ref<Button> m_skillRadioButton;
};

} // namespace rummage
