// The base of components that place the active children of their object.
#pragma once

#include "engine/ui/RectTransform.h"

namespace rummage {

class LayoutGroup : public UiComponent {
public:
    Vec2 spacing() const { return m_spacing; }
    const Insets& padding() const { return m_padding; }

protected:
    void ReadProperties(Properties& properties) override;
    void OnCreate() override { OnChildrenChanged(); }
    void OnChildrenChanged() override { rectTransform().MarkContentChanged(); }

    /// What the children need without the padding; a height may depend on the `width` that they have.
    virtual float MeasureChildren(Axis axis, float width) const = 0;
    virtual void ArrangeChildren(const Rect& area) = 0;

    std::vector<RectTransform*> Children() const;
    Vec2 alignment() const { return m_alignment; }
    static float Measure(const RectTransform& child, Axis axis, float width) { return child.Measure(axis, width); }
    static bool HasFixedSize(const RectTransform& child, Axis axis) { return !child.m_isAutomatic[axis]; }
    static void Put(RectTransform& child, const Rect& slot);

private:
    friend class RectTransform;

    float MeasureContent(Axis axis, float width) const;
    void Arrange();

    Vec2 m_spacing{0};
    /// The fraction of its rectangle towards which the children gather.
    Vec2 m_alignment{0.5f};
    Insets m_padding;
    bool m_isReversed = false;
};

} // namespace rummage
