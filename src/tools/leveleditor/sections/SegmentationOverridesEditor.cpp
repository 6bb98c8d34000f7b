/*
 * Keeps the list of override rows, fills it from a document and builds a fresh document from it in
 * the same order. Edits, additions and removals refresh the rows and then call m_changed, while
 * loading a document or selecting a row does not. Init has to run before Load, because Append
 * needs the container and the add button.
 */
#include "tools/leveleditor/sections/SegmentationOverridesEditor.h"

#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "segmentation/SegmentationManager.h"
#include "segmentation/SkillModel.h"

#include <algorithm>

namespace rummage {
namespace {

// UNKNOWN is left out, so Load adds no row for all skills by itself.
constexpr SkillSegment GROUPS[] = {
    SkillSegment::GROUP_1, SkillSegment::GROUP_2, SkillSegment::GROUP_3, SkillSegment::GROUP_4, SkillSegment::GROUP_5};

} // namespace

void SegmentationOverridesEditor::Init(Callback<> changed)
{
    m_changed = std::move(changed);
    m_container = Bind("Container");
    m_addOverrideButton = Bind<Button>("AddOverrideButton");
    m_addOverrideButton->OnClick.Subscribe(this, &SegmentationOverridesEditor::AddOverride);
}

void SegmentationOverridesEditor::Load(const SegmentationOverridesProperties& overrides)
{
    for (const auto& row : m_overrides)
        row->object().Destroy();
    m_overrides.clear();
    // Every entry shows, so that a save keeps those for all skills, for a source or a platform, and the second of
    // a group; each group 1 to 5 then has a row to change.
    for (const SegmentationOverrideProperties& entry : overrides.overrides)
        Append(entry);
    for (const SkillSegment group : GROUPS) {
        // Only the skill is compared, so an entry for group 2 on a single platform is enough to
        // keep Load from adding another row for group 2.
        const auto isOfGroup
            = [group](const SegmentationOverrideProperties& entry) { return entry.skillSegment == group; };
        if (std::ranges::none_of(overrides.overrides, isOfGroup))
            Append({.skillSegment = group});
    }
    Refresh();
}

SegmentationOverridesProperties SegmentationOverridesEditor::Save() const
{
    SegmentationOverridesProperties overrides;
    // Rows that Load added for missing groups are saved too: a document with one entry, for group
    // 3, comes back with five.
    for (const auto& row : m_overrides)
        overrides.overrides.push_back(row->Save());
    return overrides;
}

void SegmentationOverridesEditor::Refresh()
{
    for (const auto& row : m_overrides)
        row->Refresh();
}

void SegmentationOverridesEditor::AddOverride()
{
    Append({});
    Refresh();
    m_changed();
}

void SegmentationOverridesEditor::Append(const SegmentationOverrideProperties& entry)
{
    const Ref<Object> object = Templates::Instantiate(SegmentationOverrideEditor::PREFAB_PATH, *m_container);
    // Without a template the entry is passed over silently, and the callers carry on with the rows
    // they have.
    if (!object)
        return;
    object->setName("SegmentationOverrideEditor");
    auto& row = object->Add<SegmentationOverrideEditor>();
    row.Init(entry, {this, [this] { OnRowChanged(); }}, {this, &SegmentationOverridesEditor::OnRowSelected},
        {this, &SegmentationOverridesEditor::OnRowRemoved});
    // The list refers to a component that belongs to the scene object, so dropping an entry does
    // not remove the row. The object has to be destroyed as well.
    m_overrides.push_back(&row);
    m_addOverrideButton->object().SetAsLastSibling();
}

void SegmentationOverridesEditor::OnRowChanged()
{
    // A changed skill can make the row's group the player's own or stop it being so, which decides
    // whether its button is usable.
    Refresh();
    m_changed();
}

void SegmentationOverridesEditor::OnRowSelected(SegmentationOverrideEditor& row)
{
    // Changes this device's segments and no level data, hence no m_changed. Refresh comes last, so
    // that the buttons are compared with the group after the switch.
    SegmentationManager::SetSourceSegment(SourceSegment::UNKNOWN);
    SkillModel::SetSkillSegment(row.skillSegment, true);
    Refresh();
}

void SegmentationOverridesEditor::OnRowRemoved(SegmentationOverrideEditor& row)
{
    // Unlisted before its object is destroyed, so that Refresh and a save made from m_changed see
    // only live rows.
    std::erase_if(m_overrides, [&row](const auto& each) { return each.get() == &row; });
    row.object().Destroy();
    Refresh();
    m_changed();
}

} // namespace rummage
