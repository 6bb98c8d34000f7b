// A text turned into glyphs and inline pictures, ready to be broken into lines at any width.
// Lengths are in ems, so trying another font size costs no shaping.
#pragma once

#include "engine/graphics/text/Markup.h"

#include <span>

namespace rummage {

class ShapedText {
public:
    static constexpr float PICTURE_HEIGHT = 1.1f;

    struct Glyph {
        StyledCharacter character;
        uint32_t id;
        float advance;
        Vec2 offset;
    };

    /// Glyphs from `begin` up to `end`, without the blanks at which it was broken.
    struct Line {
        size_t begin, end;
        float width;
    };

    struct Lines {
        std::vector<Line> lines;
        float width = 0;
        bool splitsWord = false;
    };

    ShapedText(std::string_view text, const Font& font, bool readTags);

    /// Breaks at line feeds, at blanks and after hyphens; inside a word only when it is wider than a line.
    Lines Break(float width) const;

    /// As many lines as `lines`, broken as narrowly as they can be, so that no word is left alone on the last.
    Lines Balance(Lines lines) const;

    std::span<const Glyph> glyphs() const { return m_glyphs; }

private:
    bool IsBlank(size_t index) const;
    bool MayBreakBefore(size_t index) const;
    size_t EndOfLine(size_t begin, float width, bool& splitsWord) const;

    std::vector<Glyph> m_glyphs;
};

} // namespace rummage
