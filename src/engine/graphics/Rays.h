// A sunburst: beams that fade outwards and turn slowly, to set behind a prize.
#pragma once

#include "engine/ui/Graphic.h"

namespace rummage {

class Rays : public Graphic {
public:
    void Draw(Painter& painter) override;

protected:
    void ReadProperties(Properties& properties) override;

private:
    int m_count = 14;
    float m_spin = 14; ///< Degrees a second, clockwise.
};

} // namespace rummage
