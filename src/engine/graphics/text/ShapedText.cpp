/*
 * Shapes the whole text once, then finds line ends by adding up advances. The constructor joins
 * each glyph to the style of its character; Break asks EndOfLine for one line after another, and
 * Balance runs Break again at smaller widths. Lines are ranges of glyph indexes, so they fit only
 * the text that made them.
 */
#include "engine/graphics/text/ShapedText.h"

#include "engine/graphics/Pictures.h"
#include "engine/graphics/text/Font.h"

namespace rummage {
namespace {

constexpr float PICTURE_MARGIN = 0.06f;
/// A box made from a text's own preferred width must hold it despite rounding.
constexpr float TOLERANCE = 0.002f;
constexpr float BALANCE_STEP = 0.25f;

float AdvanceOf(const std::string& picture)
{
    if (!Pictures::Require(picture, "A text's sprite"))
        return 0;
    const Vec2 size = Pictures::SizeOf(picture);
    // A picture twice as wide as high takes 1.1 * 2 + 2 * 0.06 = 2.32 em.
    return ShapedText::PICTURE_HEIGHT * size.x / size.y + 2 * PICTURE_MARGIN;
}

} // namespace

ShapedText::ShapedText(std::string_view text, const Font& font, bool readTags)
{
    const std::vector<StyledCharacter> characters = ParseMarkup(text, font, readTags);
    std::u32string codes;
    // One code for each character keeps the indexes equal, which the lookup by shaped.character
    // needs. A line feed is shaped as a blank but stays in the character, where EndOfLine looks
    // for it.
    for (const StyledCharacter& character : characters)
        codes += character.code == '\n' ? U' ' : character.code;
    for (const Font::Shaped& shaped : font.Shape(codes)) {
        const StyledCharacter& character = characters[shaped.character];
        if (character.picture.empty())
            m_glyphs.push_back({character, shaped.glyph, shaped.advance, shaped.offset});
        else
            m_glyphs.push_back({character, 0, AdvanceOf(character.picture), {PICTURE_MARGIN, 0}});
    }
}

bool ShapedText::IsBlank(size_t index) const
{
    return m_glyphs[index].character.code == ' ';
}

bool ShapedText::MayBreakBefore(size_t index) const
{
    const StyledCharacter& previous = m_glyphs[index - 1].character;
    // The hyphen must follow something: a line may end after the one in well-known, but not
    // between a minus and its 5 when a blank precedes them.
    const bool followsHyphen = previous.code == '-' && index > 1 && !IsBlank(index - 2);
    return !IsBlank(index) && !previous.isUnbreakable && (previous.code == ' ' || followsHyphen);
}

size_t ShapedText::EndOfLine(size_t begin, float width, bool& splitsWord) const
{
    std::optional<size_t> lastBreak;
    float pen = 0;
    size_t index = begin;
    for (; index < m_glyphs.size() && m_glyphs[index].character.code != '\n'; ++index) {
        pen += m_glyphs[index].advance;
        // The first glyph is taken however wide it is, or Break would never advance; blanks may
        // hang over the edge.
        if (index == begin || IsBlank(index))
            continue;
        if (MayBreakBefore(index))
            lastBreak = index;
        if (pen > width + TOLERANCE) {
            splitsWord |= !lastBreak;
            return lastBreak.value_or(index);
        }
    }
    return index;
}

ShapedText::Lines ShapedText::Break(float width) const
{
    Lines result;
    for (size_t begin = 0; begin < m_glyphs.size();) {
        const size_t next = EndOfLine(begin, width, result.splitsWord);
        Line line{begin, next, 0};
        // Blanks at the very end of the text are kept and counted.
        while (next < m_glyphs.size() && line.end > begin && IsBlank(line.end - 1))
            --line.end;
        for (size_t i = begin; i < line.end; ++i)
            line.width += m_glyphs[i].advance;
        result.width = std::max(result.width, line.width);
        result.lines.push_back(line);
        begin = next + (next < m_glyphs.size() && m_glyphs[next].character.code == '\n');
    }
    return result;
}

ShapedText::Lines ShapedText::Balance(Lines lines) const
{
    while (lines.lines.size() > 1) {
        Lines narrower = Break(lines.width - BALANCE_STEP);
        // The last test makes each round strictly narrower, so the loop ends.
        if (narrower.splitsWord || narrower.lines.size() > lines.lines.size() || narrower.width >= lines.width)
            break;
        lines = std::move(narrower);
    }
    return lines;
}

} // namespace rummage
