// Settles rows, columns, grids and rectangles that fit their content. Only what changed is looked at again.
#pragma once

namespace rummage {

class RectTransform;

class Layout {
public:
    /// The engine calls it every frame. Call it yourself to read sizes or positions right after changing a layout.
    static void Update();

private:
    friend class RectTransform;

    static void Queue(RectTransform& rect);
};

} // namespace rummage
