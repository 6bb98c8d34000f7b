// The view in the area popup: the shape as the board draws it, seen from above, with each area's number on it. A
// press picks the area seen under it, or none outside every area; the chosen area shows in its colour and the others
// in grey.
#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/pointer/PointerHandler.h"

#include <string>

namespace rummage {

class ShapeAreaView;

class SelectShapeAreaControl : public PointerHandler {
public:
    void Init(Callback<int> selectionCallback);
    /// Draws the shape of that id, an empty one for none, with that area chosen.
    void Show(const std::string& shape, int area);
    void Hide();

    /// From 1; 0 for none.
    int area() const { return m_area; }
    /// Held to the shape's areas.
    void setArea(int area);
    int areaCount() const;

    /// As a press there does, in canvas units.
    void PressAt(Vec2 canvasPoint);

private:
    void OnPointerClick(const Pointer& pointer) override { PressAt(pointer.position); }

    Callback<int> m_selectionCallback;
    Ref<ShapeAreaView> m_view;
    Ref<Object> m_labelContainer;
    Ref<Object> m_labelTemplate;
    int m_area = 0;
};

} // namespace rummage
