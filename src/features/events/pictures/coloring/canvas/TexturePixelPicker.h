// Turns a tap on the drawn colouring page into the page pixel under it, for the component's image, which keeps the
// page's shape inside its rectangle.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/pointer/PointerHandler.h"

#include <optional>

namespace rummage {

class TexturePixelPicker final : public PointerHandler {
public:
    /// The pixel tapped, from the bottom left, always inside the page.
    Event<glm::ivec2> OnPixelPicked;

    /// The page's size in pixels; until it is set, taps pick nothing.
    void Init(glm::ivec2 textureSize) { m_textureSize = textureSize; }

    /// The pixel under `local`, a point measured from the rectangle's bottom-left corner, of a page drawn as large as
    /// fits `rectSize` (when `preserveAspect`) or stretched to it; none in the margin that keeping the shape leaves.
    static std::optional<glm::ivec2> PickPixel(Vec2 local, Vec2 rectSize, glm::ivec2 textureSize, bool preserveAspect);

private:
    void OnPointerClick(const Pointer& pointer) override;

    glm::ivec2 m_textureSize{0};
};

} // namespace rummage
