// The one rounded rectangle that nearly all of the UI is made of, and how it is cut into triangles.
// From the back: shadow, lip, face, border, gloss. Lengths are in the graphic's units.
#pragma once

#include "engine/core/Rect.h"

namespace rummage {

struct Triangles;

struct SurfaceLook {
    enum class Gradient { VERTICAL, HORIZONTAL, RADIAL };

    bool operator==(const SurfaceLook&) const = default;

    /// Adds the triangles of a surface that covers `rect`, lip included. `pixel` is the length of one pixel.
    void Tessellate(Triangles& shape, const Rect& rect, Color tint, float pixel) const;

    Color from = WHITE; ///< The top, the left or the centre.
    Color to = WHITE;
    Color lipColor = BLACK;
    Color borderColor = BLACK;
    Color shadowColor{0.08f, 0.03f, 0.2f, 0.35f};
    Gradient gradient = Gradient::VERTICAL;
    float radius = 0; ///< Held to half the shorter side.
    bool isOval = false;
    float border = 0;
    float lip = 0;
    float gloss = 0;  ///< The strength of the highlight, 0 to 1.
    float shadow = 0; ///< How far it is blurred; it falls by most of that.
    float blur = 0;   ///< How far inside its edge the face fades out.
};

} // namespace rummage
