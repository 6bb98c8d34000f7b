// A label: shaped, wrapped and shrunk to fit its rectangle, with outline, drop, glow, gradient, emoji and tags
// (Markup.h).
// It is measured when asked, and again only when its words or its box change.
#pragma once

#include "engine/core/Event.h"
#include "engine/graphics/text/ShapedText.h"
#include "engine/ui/Graphic.h"

namespace rummage {

class Text : public TextGraphic {
public:
    enum class Align { LEFT, CENTER, RIGHT };
    enum class VerticalAlign { TOP, MIDDLE, BOTTOM };

    /// After each change of its words.
    Event<> OnTextChanged;

    const std::string& text() const override { return m_text; }
    void setText(std::string text) override;

    void setRichText(bool readsTags) override;
    bool isRichText() const override { return m_readsTags; }

    /// Lays the theme's style of that name over the look that it has, as if the template had named it.
    void ApplyStyle(std::string_view style);

    /// The size of an em in canvas units, before any shrinking.
    float fontSize() const { return m_fontSize; }

    /// At the full font size.
    Vec2 PreferredSize(float maxWidth) const override;
    /// The width of its longest line at the full font size, unwrapped.
    float preferredWidth() const;
    /// The same for other words, in this label's font.
    float WidthOf(std::string_view text) const;
    /// The words with each character that this label can draw neither from its font nor as an emoji put as
    /// `replacement`. Characters beyond the basic plane are kept, as are the marks that join emoji.
    std::string ReplaceAllMissingCharacters(std::string_view text, char32_t replacement) const;

    /// The font size that it is drawn at.
    float fittedFontSize() const { return Fitted().size; }
    /// Whether even at its smallest size it leaves its rectangle or splits a word.
    bool overflows() const { return Fitted().overflows; }

    /// Which <link>, counted from 0, lies under a point of the canvas.
    std::optional<int> LinkAt(Vec2 canvasPoint) const;

    void Draw(Painter& painter) override;

protected:
    void ReadProperties(Properties& properties) override;

private:
    struct Fit {
        Vec2 box;
        float size;
        ShapedText::Lines lines;
        bool overflows;
    };

    /// A glyph and where the pen stood, in the graphic's units.
    struct Placed {
        const ShapedText::Glyph* glyph;
        Vec2 pen;
    };

    const Font& font() const;
    const Font& ChooseFont() const;
    const ShapedText& Shaped() const;
    const Fit& Fitted() const;
    Fit FitAt(float size, Vec2 box) const;
    float HeightOf(size_t lineCount) const;
    std::vector<Placed> Place() const;
    void Invalidate();

    /// The colours of a glyph from its baseline up; with a middle, the gradient bends at half the capitals' height.
    struct Shade {
        Color top;
        std::optional<Color> middle;
        Color bottom;

        Color At(float ems) const;
    };

    void DrawRim(
        Painter& painter, std::span<const Placed> glyphs, Vec2 shift, float swell, float softness, Color rim) const;
    void DrawFace(Painter& painter, const Placed& placed) const;
    void DrawGlyph(Painter& painter, const Placed& placed, float swell, float softness, const Shade& shade) const;

    std::string m_text;
    bool m_isHeavy = true;
    std::string m_face; ///< A face of the font folder in place of the two of the game.
    bool m_readsTags = true;
    bool m_wraps = true;
    float m_fontSize = 48;
    std::optional<float> m_minFontSize;
    float m_lineHeight = 1.22f; ///< In ems, as are the outline and the drop.
    float m_outline = 0;
    float m_drop = 0;
    float m_glow = 0;
    Color m_outlineColor = Rgb(0x2B1A66);
    std::optional<Color> m_dropColor; ///< The outline's, when none.
    Color m_glowColor = WHITE;
    std::optional<Color> m_middleColor;
    std::optional<Color> m_bottomColor;
    Align m_align = Align::CENTER;
    VerticalAlign m_verticalAlign = VerticalAlign::MIDDLE;

    mutable const Font* m_font = nullptr;
    mutable std::optional<ShapedText> m_shaped;
    mutable std::optional<Fit> m_fit;
};

} // namespace rummage
