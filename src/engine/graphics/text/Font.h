// The game's typefaces: shaping and measuring, which need no GL, and glyphs to draw. Lengths are in ems.
// A glyph is a distance field, so one picture of it serves every size, outline and drop.
#pragma once

#include "engine/render/Atlas.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace rummage {

class Font {
public:
    /// How far a distance field reaches on each side of the glyph's edge, and so the widest outline.
    static constexpr float FIELD_REACH = 0.2f;
    static constexpr float CAP_HEIGHT = 0.73f;

    struct Shaped {
        uint32_t glyph;
        uint32_t character; ///< The index of the first character that it stands for.
        float advance;
        Vec2 offset;
    };

    struct Field {
        Sprite sprite; ///< No texture for a blank. Alpha is 0.5 on the edge and 1 at FIELD_REACH inside.
        Rect bounds;   ///< From the pen's place on the baseline.
    };

    static const Font& Black();
    static const Font& Bold();
    /// Any face of the two font folders, by its file name, read once.
    static const Font& Named(std::string_view file);
    /// Whether either font folder holds that face.
    static bool Exists(std::string_view file);
    ~Font();

    bool Has(char32_t character) const;
    std::vector<Shaped> Shape(std::u32string_view text) const;
    Field FieldOf(uint32_t glyph) const;

private:
    explicit Font(std::string_view file);

    struct Faces;
    std::unique_ptr<Faces> m_faces;
};

namespace Emoji {

bool Has(char32_t character);

/// The one picture that a character or a joined sequence of them stands for.
std::optional<uint32_t> Find(std::string_view utf8);
std::optional<Bitmap> Load(uint32_t glyph);

} // namespace Emoji

} // namespace rummage
