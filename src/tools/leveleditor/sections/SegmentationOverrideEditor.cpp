/*
 * Edits one override, with its keys in the public fields and its multipliers held only by the
 * sliders, as percentages. Init fills both from the entry, and Save reads them back. Key picks run
 * through OpenPicker to ChooseKey, slider moves through the handler set in BindSlider, and both
 * end in m_changed. Init has to come before Save and Refresh, which use the bound widgets.
 */
#include "tools/leveleditor/sections/SegmentationOverrideEditor.h"

#include "app/windows/PopupManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Slider.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSegmentation.h"

#include <fmt/core.h>

#include <cmath>

namespace rummage {
namespace {

/// On the form's cream, a changed multiplier stands out dark and an unchanged one grey.
constexpr Color TEXT_ACTIVE_COLOR = Rgb(0x5A3A1E);
constexpr Color TEXT_INACTIVE_COLOR = Rgb(0x636366);

/// A name from a table, or the value's own name past its end.
template <class Enum, size_t N>
std::string NameOf(const std::string_view (&names)[N], Enum value)
{
    // A negative value turns into a huge index and so also falls back to the enum's own name.
    const auto index = static_cast<size_t>(value);
    return index < N ? std::string(names[index]) : EnumName(value);
}

} // namespace

void SegmentationOverrideEditor::Init(
    const SegmentationOverrideProperties& entry, RowCallback changed, RowCallback selected, RowCallback removed)
{
    m_changed = std::move(changed);
    m_selected = std::move(selected);
    m_removed = std::move(removed);
    platform = entry.platform;
    sourceSegment = entry.sourceSegment;
    skillSegment = entry.skillSegment;

    // The owner destroys this row in answer, so nothing may follow the call that touches a member.
    Bind<Button>("RemoveButton")->OnClick.Subscribe(this, [this] { m_removed(*this); });
    Bind<Button>("PlatformButton")->OnClick.Subscribe(this, [this] {
        // The key is read at the click, not at Init, so the picker opens on the latest choice.
        OpenPicker("levelEditorSelectPlatform", "platform", static_cast<int>(platform));
    });
    Bind<Button>("SourceButton")->OnClick.Subscribe(this, [this] {
        OpenPicker("levelEditorSelectSourceSegment", "source", static_cast<int>(sourceSegment));
    });
    Bind<Button>("SkillButton")->OnClick.Subscribe(this, [this] {
        OpenPicker("levelEditorSelectSkillSegment", "skill", static_cast<int>(skillSegment));
    });
    m_skillRadioButton = Bind<Button>("SkillRadioButton");
    // Reports a selection, not a change: the row's data stays the same, and the owner does not
    // mark the level as edited for it.
    m_skillRadioButton->OnClick.Subscribe(this, [this] { m_selected(*this); });
    m_platformText = Bind<TextGraphic>("PlatformText");
    m_sourceText = Bind<TextGraphic>("SourceText");
    m_skillText = Bind<TextGraphic>("SkillText");
    m_skillRadioText = Bind<TextGraphic>("SkillRadioButton/Text");
    ShowKeys();

    BindSlider(m_duration, "DurationSlider", "DurationText", entry.levelTimeMultiplier, "Level time");
    BindSlider(m_goalItems, "GoalItemsSlider", "GoalItemsText", entry.goalItemsMultiplier, "Goal items");
    BindSlider(m_boardItems, "BoardItemsSlider", "BoardItemsText", entry.boardItemsMultiplier, "Board items");
    Refresh();
}

void SegmentationOverrideEditor::BindSlider(
    PercentSlider& slider, std::string_view name, std::string_view text, float multiplier, std::string_view what)
{
    slider = {Bind<Slider>(name), Bind<TextGraphic>(text)};
    // A multiplier of 1.5 becomes 150. One of 4 becomes 400, which is above 250 and logged, but it
    // is still handed to the slider.
    const float percent = multiplier * 100;
    if (percent < SLIDER_MIN_VALUE || percent > SLIDER_MAX_VALUE)
        Log::Warning("Segmentation Override editor: {} multiplier is out of the UI's range ({})", what, multiplier);
    // Set without notice so that loading does not count as an edit. The text therefore has to be
    // written by the call below.
    slider.slider->SetValueWithoutNotify(percent);
    ShowPercent(slider);
    // The handler keeps a reference to the PercentSlider, so the argument must be a member that
    // lives as long as the row. A local one would dangle.
    slider.slider->OnValueChanged.Subscribe(this, [this, &slider] {
        ShowPercent(slider);
        m_changed(*this);
    });
}

void SegmentationOverrideEditor::ShowPercent(const PercentSlider& slider) const
{
    const float value = slider.slider->value();
    slider.text->setText(fmt::format("{}%", value));
    // The tolerance absorbs float error from multiplying by 100: 100.00005 still counts as
    // unchanged, while 101 does not.
    slider.text->setColor(std::abs(value - 100) <= 100e-6f ? TEXT_INACTIVE_COLOR : TEXT_ACTIVE_COLOR);
}

void SegmentationOverrideEditor::ShowKeys()
{
    m_platformText->setText(NameOf(PLATFORM_NAMES, platform));
    m_sourceText->setText(NameOf(SOURCE_NAMES, sourceSegment));
    m_skillText->setText(NameOf(SKILL_NAMES, skillSegment));
    // The skill's name appears on the radio button as well as on the picker button, so both are
    // written together.
    m_skillRadioText->setText(NameOf(SKILL_NAMES, skillSegment));
}

SegmentationOverrideProperties SegmentationOverrideEditor::Save() const
{
    // Turns percentages back into multipliers, 150 into 1.5. The order has to match the fields of
    // SegmentationOverrideProperties.
    return {platform, sourceSegment, skillSegment, m_duration.slider->value() / 100, m_goalItems.slider->value() / 100,
        m_boardItems.slider->value() / 100};
}

void SegmentationOverrideEditor::Refresh()
{
    // Compares with the profile's group, which all rows share, so a new selection calls for a
    // refresh of every row and not just the chosen one.
    m_skillRadioButton->setInteractable(skillSegment != Profile::instance().segmentation().skillSegment);
}

void SegmentationOverrideEditor::OpenPicker(std::string_view popup, std::string_view key, int value)
{
    // The callback runs after this call may have returned, so it captures an owned copy instead of
    // the view. The same name passes the current value in and finds the picked one in the result.
    const std::string name(key);
    PopupManager::instance().Show(popup,
        {this,
            [this, name](bool canceled, const Params& result) {
                if (!canceled && result.Has(name))
                    ChooseKey(name, result.Get<int>(name));
            }},
        {{name, value}});
}

void SegmentationOverrideEditor::ChooseKey(std::string_view key, int value)
{
    // Any key other than "platform" and "source" is taken as the skill, here and in the assignment
    // below.
    const int before = key == "platform" ? static_cast<int>(platform)
        : key == "source"                ? static_cast<int>(sourceSegment)
                                         : static_cast<int>(skillSegment);
    // Picking the current value again reports no change.
    if (value == before)
        return;
    if (key == "platform")
        platform = static_cast<SegmentationOverrides::Platform>(value);
    else if (key == "source")
        sourceSegment = static_cast<SourceSegment>(value);
    else
        skillSegment = static_cast<SkillSegment>(value);
    ShowKeys();
    // The owner answers by refreshing its rows, which brings the skill button in line with a newly
    // picked group.
    m_changed(*this);
}

} // namespace rummage
