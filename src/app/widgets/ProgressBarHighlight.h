// Keeps the child "Highlight" at the tip of the fill of its object's graphic. The attributes "scaleOverProgress" and
// "alphaOverProgress" list values evenly spread from empty to full; "vertical" is for a bar that fills upwards.
#pragma once

#include "engine/ui/Graphic.h"

namespace rummage {

class ProgressBarHighlight final : public Component {
private:
    void ReadProperties(Properties& properties) override;
    void OnCreate() override;
    void LateUpdate() override;

    std::vector<float> m_scaleOverProgress;
    std::vector<float> m_alphaOverProgress;
    bool m_isVertical = false;
    Ref<Graphic> m_progressBar;
    Ref<Graphic> m_highlight;
};

} // namespace rummage
