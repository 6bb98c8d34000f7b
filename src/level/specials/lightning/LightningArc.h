// A crackling arc from the top of its rectangle to the bottom: a white core in a glow of the graphic's colour.
// It strays as far as the rectangle is wide, and stands still while the game is paused.
#pragma once

#include "engine/ui/Graphic.h"

namespace rummage {

class LightningArc : public Graphic {
public:
    void Draw(Painter& painter) override;
};

} // namespace rummage
