// A "picture" repeated in tiles of size "tile" that drift by "velocity" tiles a second: a moving wallpaper.
#pragma once

#include "engine/ui/Graphic.h"

namespace rummage {

class UIUVAnimation final : public Graphic {
public:
    Vec2 velocity{10, 10};

    void Draw(Painter& painter) override;

private:
    void ReadProperties(Properties& properties) override;
    void Update() override;

    std::string m_picture;
    Vec2 m_tile{256};
    Vec2 m_offset{0};
};

} // namespace rummage
