// Fades an object with all that is under it, and switches its controls or its touches off.
#pragma once

#include "engine/ui/UiComponent.h"

namespace rummage {

class CanvasGroup final : public UiComponent {
public:
    float opacity() const { return m_opacity; }
    void setOpacity(float opacity) { m_opacity = Clamp01(opacity); }

    /// When false, the controls under it do nothing but still stop touches.
    bool isInteractable() const { return m_interactable; }
    void setInteractable(bool interactable) { m_interactable = interactable; }

    /// When false, touches go through everything under it.
    bool blocksRaycasts() const { return m_blocksRaycasts; }

    /// Whether no group on or above `object` has switched its controls off.
    static bool AllowsInteraction(const Object& object);

private:
    void ReadProperties(Properties& properties) override;
    void Describe(CanvasItem& item) override;

    float m_opacity = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
};

} // namespace rummage
