// "Segmentation": the player's source, skill, habit, engagement and payer segments and random group, set through the
// segmentation manager, and the segment texts that the server sent last.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"

namespace rummage {

class DebugToggleGroupControl;

class DebugSegmentationPopup : public DebugPopupBase {
public:
    std::string title() const override { return "Segmentation"; }
    std::set<std::string> keywords() const override;
    /// Shows at once a segment that something else has changed, such as a server reply.
    void Update() override;

protected:
    void CreateControls(Object& parent) override;

private:
    void CreateServerRows(Object& parent);

    std::vector<Ref<DebugToggleGroupControl>> m_segmentToggleGroups;
};

} // namespace rummage
