// The one texture that holds every glyph and small picture in use, so that a whole screen is a few draw calls.
// What does not fit gets a texture of its own, kept while it is drawn, and a full atlas starts afresh at the next
// frame.
#pragma once

#include "engine/core/Rect.h"
#include "engine/render/Gl.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace rummage {

/// A picture in a texture. It is valid until the frame ends.
struct Sprite {
    const Gl::Texture* texture = nullptr;
    Rect uv; ///< `min` belongs at the picture's bottom left corner.

    /// The part between two corners given as fractions of the picture.
    Sprite Part(Rect fraction) const { return {texture, {uv.PointAt(fraction.min), uv.PointAt(fraction.max)}}; }
};

class Atlas {
public:
    static Atlas& instance();
    Atlas();

    /// Call between frames only: it may drop every sprite.
    void BeginFrame();

    /// Also marks the sprite as drawn in this frame.
    const Sprite* Find(const std::string& key);
    const Sprite& Add(const std::string& key, const Bitmap& premultiplied);

    /// Opaque white, for shapes with no picture.
    const Sprite& white() const { return m_white; }

private:
    /// A row of sprites of about one height, filled from the left.
    struct Shelf {
        int top, height, used;
    };

    /// A picture too large for the page.
    struct Separate {
        std::unique_ptr<Gl::Texture> texture;
        std::string key;
        size_t pixels;
        int64_t lastUsed;
    };

    void Empty();
    std::optional<Size> Reserve(Size size);

    Gl::Texture m_page;
    std::vector<Shelf> m_shelves;
    std::vector<Separate> m_separate;
    std::unordered_map<std::string, Sprite> m_sprites;
    Sprite m_white;
    size_t m_separatePixels = 0;
    int64_t m_frame = 0;
    bool m_isFull = false;
};

} // namespace rummage
