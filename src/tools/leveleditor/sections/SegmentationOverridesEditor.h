// The overrides section: a row for each of the level's overrides in its order, then one for each skill group 1 to 5
// that has none, and a button that adds a row for every player.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "tools/leveleditor/sections/SegmentationOverrideEditor.h"

#include <vector>

namespace rummage {

class Button;

class SegmentationOverridesEditor : public Component {
public:
    void Init(Callback<> changed);
    /// Rebuilds the rows; calls nothing.
    void Load(const SegmentationOverridesProperties& overrides);
    /// The rows in their order.
    SegmentationOverridesProperties Save() const;
    void Refresh();

    void AddOverride();
    const std::vector<Ref<SegmentationOverrideEditor>>& rows() const { return m_overrides; }

private:
    void Append(const SegmentationOverrideProperties& entry);
    void OnRowChanged();
    void OnRowSelected(SegmentationOverrideEditor& row);
    void OnRowRemoved(SegmentationOverrideEditor& row);

    Callback<> m_changed;
    Ref<Object> m_container;
    Ref<Button> m_addOverrideButton;
    std::vector<Ref<SegmentationOverrideEditor>> m_overrides;
};

} // namespace rummage
