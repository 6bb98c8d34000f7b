// The base of components that have a rectangle on the canvas.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class RectTransform;
struct CanvasItem;

class UiComponent : public Component {
public:
    /// Its object's rectangle. An object that has none gets one that fills its parent.
    RectTransform& rectTransform() const;

protected:
    /// Its say in how its object, and all that is under it, is drawn and touched.
    virtual void Describe(CanvasItem&) { }

private:
    friend class Canvas;

    mutable RectTransform* m_rectTransform = nullptr;
};

} // namespace rummage
