// The base of whatever the UI draws. A derived class that overrides ReadProperties or OnCreate calls this one's.
#pragma once

#include "engine/ui/RectTransform.h"

#include <limits>

namespace rummage {

class Painter;

class Graphic : public UiComponent {
public:
    static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

    Color color() const { return m_color; }
    virtual void setColor(Color color) { m_color = color; }
    float alpha() const { return m_color.a; }
    void setAlpha(float alpha) { m_color.a = Clamp01(alpha); }

    /// How much of it is drawn, 0 to 1.
    float fillAmount() const { return m_fillAmount; }
    void setFillAmount(float amount) { m_fillAmount = Clamp01(amount); }

    /// Whether it stops touches. Controls take theirs without it.
    bool isRaycastTarget() const { return m_raycastTarget; }
    void setRaycastTarget(bool isTarget) { m_raycastTarget = isTarget; }

    /// The size that its content has when it may be `maxWidth` wide, which can be UNLIMITED.
    /// Call MarkPreferredSizeChanged when the answer changes.
    virtual Vec2 PreferredSize(float /*maxWidth*/) const { return {0, 0}; }

    /// Draws within rectTransform().rect(), in its own space.
    virtual void Draw(Painter& painter) = 0;

protected:
    void ReadProperties(Properties& properties) override;
    void OnCreate() override;
    void Describe(CanvasItem& item) override;
    void MarkPreferredSizeChanged() { rectTransform().MarkContentChanged(); }

private:
    Color m_color = WHITE;
    float m_fillAmount = 1;
    bool m_raycastTarget = false;
};

/// What controls and tools need of a label.
class TextGraphic : public Graphic {
public:
    virtual const std::string& text() const = 0;
    virtual void setText(std::string text) = 0;
    /// When false, tags are shown as they stand, as they must be in whatever a player typed.
    virtual void setRichText(bool isRich) = 0;
    virtual bool isRichText() const = 0;
};

} // namespace rummage
