// Cuts its object and all under it to its rectangle, for drawing and for touches.
#pragma once

#include "engine/ui/UiComponent.h"

namespace rummage {

class Mask final : public UiComponent {
public:
    /// Of its corners, in its own units.
    float radius() const { return m_radius; }

private:
    void ReadProperties(Properties& properties) override;
    void OnCreate() override;
    void Describe(CanvasItem& item) override;

    float m_radius = 0;
};

} // namespace rummage
