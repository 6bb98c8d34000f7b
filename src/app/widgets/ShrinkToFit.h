// Shrinks its object evenly, and never grows it, so that a layout drawn for the tallest phones fits the rectangle of
// its parent on shorter ones: a map of fixed places that a column could not reflow.
#pragma once

#include "engine/ui/UiComponent.h"

namespace rummage {

class ShrinkToFit final : public UiComponent {
private:
    void Update() override;
};

} // namespace rummage
