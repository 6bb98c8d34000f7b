// Shrinks its object evenly, and never grows it, so that a layout drawn for the tallest phones fits the rectangle of
// its parent on shorter ones: a map of fixed places that a column could not reflow.
#pragma once

#include "engine/ui/UiComponent.h"

#include <optional>

namespace rummage {

class ShrinkToFit final : public UiComponent {
private:
    void ReadProperties(Properties& properties) override;
    void Update() override;

    /// With "fillHeight", a column drawn for the shortest phones: on a taller parent it grows down to the parent's
    /// bottom, for its flexible children to share, rather than leave bands empty above and below it.
    bool m_fillsHeight = false;
    std::optional<float> m_drawnHeight;
};

} // namespace rummage
