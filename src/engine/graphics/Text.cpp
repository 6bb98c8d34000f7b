/*
 * Shapes a label's words, breaks them into lines, shrinks them until they fit the box and draws
 * them in layers: glow, drop, outline, then faces. Measures are in ems until a method multiplies
 * them by a font size, so one shaping serves all sizes. The font, the shaped words and the fit are
 * worked out when first asked for and kept until Invalidate drops them; a new box renews only the
 * fit. Place settles the fit, so it must run before the drawing methods that read m_fit, as it
 * does in Draw.
 */
#include "engine/graphics/Text.h"

#include "engine/graphics/Pictures.h"
#include "engine/graphics/text/Font.h"
#include "engine/render/Painter.h"
#include "engine/templates/Properties.h"
#include "engine/templates/TemplateNode.h"
#include "engine/values/Strings.h"

#include <cfloat>

namespace rummage {
namespace {

constexpr float DEFAULT_SMALLEST_SHARE = 0.45f;
constexpr float SHRINK_STEP = 0.96f;
constexpr float FIT_TOLERANCE = 0.5f;
constexpr float WIDEST_OUTLINE = Font::FIELD_REACH * 0.8f;
constexpr float UNDERLINE_TOP = -0.1f;
constexpr float UNDERLINE_BOTTOM = -0.17f;
/// How far, in ems, a finger may miss a link.
constexpr Vec2 LINK_SLACK{0.25f, 0.1f};

} // namespace

void Text::ReadProperties(Properties& properties)
{
    TextGraphic::ReadProperties(properties);
    properties.Read("text", m_text);
    if (std::string font; properties.Read("font", font)) {
        // A named face also counts as heavy, so ChooseFont falls back from it to the black font.
        m_isHeavy = font != "bold";
        m_face = font == "bold" || font == "black" ? "" : font;
        if (!m_face.empty() && !Font::Exists(m_face)) {
            properties.Fail("font", "is black, bold or the file of a face in the font folder");
            m_face.clear();
        }
    }
    properties.Read("richText", m_readsTags);
    properties.Read("wrap", m_wraps);
    properties.Read("fontSize", m_fontSize);
    // Read by way of a local, so that a missing attribute leaves the optional as it was.
    if (float size = 0; properties.Read("minFontSize", size))
        m_minFontSize = size;
    properties.Read("lineHeight", m_lineHeight);
    if (properties.Read("outline", m_outline) && m_outline > WIDEST_OUTLINE)
        properties.Fail("outline", fmt::format("is in ems, at most {:.2f}", WIDEST_OUTLINE));
    properties.Read("drop", m_drop);
    if (properties.Read("glow", m_glow) && m_glow > Font::FIELD_REACH)
        properties.Fail("glow", fmt::format("is in ems, at most {:.2f}", Font::FIELD_REACH));
    properties.Read("outlineColor", m_outlineColor);
    if (Color color; properties.Read("dropColor", color))
        m_dropColor = color;
    properties.Read("glowColor", m_glowColor);
    if (Color color; properties.Read("middleColor", color))
        m_middleColor = color;
    if (Color color; properties.Read("bottomColor", color))
        m_bottomColor = color;
    // Place multiplies by the number of the choice, so these words must keep the order of the
    // enum.
    properties.ReadChoice("textAlign", m_align, {"left", "center", "right"});
    properties.ReadChoice("verticalAlign", m_verticalAlign, {"top", "middle", "bottom"});
}

void Text::setText(std::string text)
{
    if (text == m_text)
        return;
    m_text = std::move(text);
    // Before the event, so that a listener who measures the label gets the new words.
    Invalidate();
    OnTextChanged.Raise();
}

void Text::ApplyStyle(std::string_view style)
{
    const TemplateNode* node = LoadStyle(style);
    if (!node)
        return;
    Properties properties(*node);
    ReadProperties(properties);
    Invalidate();
}

void Text::setRichText(bool readsTags)
{
    if (std::exchange(m_readsTags, readsTags) != readsTags)
        Invalidate();
}

void Text::Invalidate()
{
    // The font depends on the words, and the fit's lines are ranges of the shaped glyphs, so all
    // three must go together.
    m_font = nullptr;
    m_shaped.reset();
    m_fit.reset();
    MarkPreferredSizeChanged();
}

const Font& Text::font() const
{
    if (!m_font)
        m_font = &ChooseFont();
    return *m_font;
}

const Font& Text::ChooseFont() const
{
    const Font& own = m_isHeavy ? Font::Black() : Font::Bold();
    if (m_face.empty())
        return own;
    // A face that lacks a character which the game's own draws gives way to it, so that no name shows a box.
    const Font& face = Font::Named(m_face);
    // One such character moves the whole label to the game's font. A character that neither font
    // has does not count against the face.
    for (size_t at = 0; at < m_text.size();) {
        const char32_t character = Utf8::Next(m_text, at);
        if (!face.Has(character) && own.Has(character))
            return own;
    }
    return face;
}

const ShapedText& Text::Shaped() const
{
    if (!m_shaped)
        m_shaped.emplace(m_text, font(), m_readsTags);
    return *m_shaped;
}

float Text::HeightOf(size_t lineCount) const
{
    return static_cast<float>(lineCount) * m_lineHeight;
}

Vec2 Text::PreferredSize(float maxWidth) const
{
    // Break measures in ems: a width of 480 at a size of 48 is 10. Without wrapping, or with a
    // width of zero or less, the lines are not limited.
    const ShapedText::Lines lines = Shaped().Break(m_wraps && maxWidth > 0 ? maxWidth / m_fontSize : FLT_MAX);
    return Vec2(lines.width, HeightOf(lines.lines.size())) * m_fontSize;
}

float Text::preferredWidth() const
{
    return Shaped().Break(FLT_MAX).width * m_fontSize;
}

float Text::WidthOf(std::string_view text) const
{
    return ShapedText(text, font(), m_readsTags).Break(FLT_MAX).width * m_fontSize;
}

std::string Text::ReplaceAllMissingCharacters(std::string_view text, char32_t replacement) const
{
    constexpr char32_t LAST_OF_BASIC_PLANE = 0xFFFF, JOINER = 0x200D, AS_EMOJI = 0xFE0F;
    std::string shown;
    for (size_t at = 0; at < text.size();) {
        const char32_t character = Utf8::Next(text, at);
        // font() was chosen for the label's present words, not for `text`.
        const bool isKept = character > LAST_OF_BASIC_PLANE || character == JOINER || character == AS_EMOJI
            || font().Has(character) || Emoji::Has(character);
        Utf8::Append(shown, isKept ? character : replacement);
    }
    return shown;
}

Text::Fit Text::FitAt(float size, Vec2 box) const
{
    ShapedText::Lines lines = Shaped().Break(m_wraps ? box.x / size : FLT_MAX);
    // The air above the first line and below the last may lie outside the box.
    const Vec2 needed = Vec2(lines.width, HeightOf(lines.lines.size()) - (m_lineHeight - 1)) * size - FIT_TOLERANCE;
    // A split word counts as overflow even if it fits, so the text shrinks rather than break it.
    // Two lines at a size of 48 and a line height of 1.22 need (2.44 - 0.22) * 48 - 0.5 = 106.06.
    const bool overflows = !lines.lines.empty() && (lines.splitsWord || needed.x > box.x || needed.y > box.y);
    return {box, size, std::move(lines), overflows};
}

const Text::Fit& Text::Fitted() const
{
    const Vec2 box = rectTransform().rect().size();
    if (m_fit && m_fit->box == box)
        return *m_fit;
    // A size of 48 without a minimum of its own may fall to 21.6. The floor of 1 matters because
    // FitAt divides by the size.
    const float smallest = std::max(m_minFontSize.value_or(m_fontSize * DEFAULT_SMALLEST_SHARE), 1.f);
    m_fit = FitAt(std::max(m_fontSize, 1.f), box);
    // The last step lands exactly on the smallest size, which ends the loop even if the text still
    // overflows.
    while (m_fit->overflows && m_fit->size > smallest)
        m_fit = FitAt(std::max(m_fit->size * SHRINK_STEP, smallest), box);
    // Only once the size is settled, since each try breaks the lines anew.
    if (m_align == Align::CENTER)
        m_fit->lines = Shaped().Balance(std::move(m_fit->lines));
    return *m_fit;
}

std::vector<Text::Placed> Text::Place() const
{
    const Fit& fit = Fitted();
    const Rect box = rectTransform().rect();
    // Negative when the text is too tall; the middle alignment then lets it out equally above and
    // below.
    const float spareHeight = box.height() - HeightOf(fit.lines.lines.size()) * fit.size;
    // TOP, MIDDLE and BOTTOM count 0, 1 and 2, so they put none, half or all of the spare height
    // above the text. The lines are set across in the same way.
    const float top = box.max.y - spareHeight * static_cast<float>(m_verticalAlign) / 2;
    // Capitals sit in the middle of their line, and a drop lifts them by its own half.
    float baseline = top - (m_lineHeight + Font::CAP_HEIGHT - m_drop) / 2 * fit.size;

    std::vector<Placed> placed;
    for (const ShapedText::Line& line : fit.lines.lines) {
        float x = box.min.x + (box.width() - line.width * fit.size) * static_cast<float>(m_align) / 2;
        for (const ShapedText::Glyph& glyph : Shaped().glyphs().subspan(line.begin, line.end - line.begin)) {
            // Points into m_shaped, so the result is good only until the next Invalidate.
            placed.push_back({&glyph, {x, baseline}});
            x += glyph.advance * fit.size;
        }
        baseline -= m_lineHeight * fit.size;
    }
    return placed;
}

std::optional<int> Text::LinkAt(Vec2 canvasPoint) const
{
    const Vec2 point = object().InverseTransformPoint(Vec3(canvasPoint, object().position().z));
    const float size = fittedFontSize();
    for (const Placed& placed : Place()) {
        const Vec2 center = placed.pen + Vec2(placed.glyph->advance, Font::CAP_HEIGHT) / 2.f * size;
        const Rect cell = Rect::Around(center, Vec2(placed.glyph->advance, m_lineHeight) * size);
        // With the slack, cells may overlap; the first glyph in reading order wins. At a size of
        // 48 the slack is 12 across and 4.8 up and down.
        if (placed.glyph->character.link && cell.Expanded(LINK_SLACK * size).Contains(point))
            return placed.glyph->character.link;
    }
    return std::nullopt;
}

void Text::Draw(Painter& painter)
{
    // Outline, glow and drop reach beyond the rectangle, so an em is allowed around it before the
    // label is skipped.
    if (m_text.empty() || !painter.Reaches(rectTransform().rect().Expanded(Vec2(m_fontSize))))
        return;
    const std::vector<Placed> glyphs = Place();
    // The rims take only the graphic's opacity and keep their own hue.
    const Color opacity(1, 1, 1, color().a);
    // The glow fades out from the outline's edge over its own width.
    if (m_glow > 0)
        DrawRim(painter, glyphs, Vec2(0), m_outline + m_glow / 2, m_glow, m_glowColor * opacity);
    if (m_drop > 0)
        DrawRim(painter, glyphs, Vec2(0, -m_drop * m_fit->size), m_outline, 0,
            m_dropColor.value_or(m_outlineColor) * opacity);
    if (m_outline > 0)
        DrawRim(painter, glyphs, Vec2(0), m_outline, 0, m_outlineColor * opacity);
    // A pass of its own, after all the rims, so that no letter's outline covers its neighbour's
    // face.
    for (const Placed& placed : glyphs)
        DrawFace(painter, placed);
}

void Text::DrawRim(
    Painter& painter, std::span<const Placed> glyphs, Vec2 shift, float swell, float softness, Color rim) const
{
    for (const Placed& placed : glyphs) {
        if (placed.glyph->character.picture.empty())
            DrawGlyph(painter, {placed.glyph, placed.pen + shift}, swell, softness, {rim, {}, rim});
    }
}

void Text::DrawFace(Painter& painter, const Placed& placed) const
{
    const ShapedText::Glyph& glyph = *placed.glyph;
    const StyledCharacter& character = glyph.character;
    const float size = m_fit->size;
    const Color opacity(1, 1, 1, color().a);
    if (!character.picture.empty()) {
        // The glyph's offset is empty space on both sides, so it comes off the advance twice.
        const Vec2 extent = Vec2(glyph.advance - 2 * glyph.offset.x, ShapedText::PICTURE_HEIGHT) * size;
        const Sprite sprite = Pictures::Get(character.picture, std::max(extent.x, extent.y) * painter.pixelsPerUnit());
        const Vec2 center = placed.pen + Vec2(glyph.advance, Font::CAP_HEIGHT - m_drop) / 2.f * size;
        return painter.Draw(sprite, Rect::Around(center, extent), opacity, opacity);
    }

    // A colour of the character's own replaces the graphic's colour and switches the gradient off.
    const Color top = character.color ? *character.color * opacity : color();
    const auto shaded = [&](const std::optional<Color>& stop) -> std::optional<Color> {
        return stop && !character.color ? std::optional(*stop * opacity) : std::nullopt;
    };
    DrawGlyph(painter, placed, 0, 0, {top, shaded(m_middleColor), shaded(m_bottomColor).value_or(top)});
    if (character.isUnderlined) {
        const Rect line{
            placed.pen + Vec2(0, UNDERLINE_BOTTOM) * size, placed.pen + Vec2(glyph.advance, UNDERLINE_TOP) * size};
        painter.Draw(Atlas::instance().white(), line, top, top);
    }
}

Color Text::Shade::At(float ems) const
{
    const float height = ems / Font::CAP_HEIGHT;
    if (!middle)
        return Lerp(bottom, top, height);
    // At three quarters of the capitals' height the result is halfway from the middle colour to
    // the top.
    return height < 0.5f ? Lerp(bottom, *middle, height * 2) : Lerp(*middle, top, height * 2 - 1);
}

void Text::DrawGlyph(Painter& painter, const Placed& placed, float swell, float softness, const Shade& shade) const
{
    if (placed.glyph->character.code == ' ')
        return;
    const Font::Field field = font().FieldOf(placed.glyph->id);
    if (!field.sprite.texture)
        return;
    const float size = m_fit->size;
    // Very small text is drawn a little too sharp, because a wider edge would run off the field.
    const float sharp = std::min(1 / (size * painter.pixelsPerUnit()), 2 * (Font::FIELD_REACH - swell) * 0.9f);
    const float edge = std::max(sharp, softness);
    // Trims the margin of the field that this swell and edge cannot reach. The cap of zero keeps
    // the quad within the field.
    const Rect used = field.bounds.Expanded(Vec2(std::min(swell + edge - Font::FIELD_REACH, 0.f)));
    const float contrast = 2 * Font::FIELD_REACH / edge;
    // contrast / 2 + offset comes to 0.5 + swell / edge: a field value of 0.5 stays at 0.5 without
    // a swell and rises with one, which moves the rim outwards.
    const Ink ink{.silhouette = true, .contrast = contrast, .offset = 0.5f - contrast / 2 + swell / edge};

    const Vec2 origin = placed.pen + placed.glyph->offset * size;
    const auto drawBand = [&](float bottom, float top) {
        const Rect band{{used.min.x, bottom}, {used.max.x, top}};
        const Rect part{
            (band.min - field.bounds.min) / field.bounds.size(), (band.max - field.bounds.min) / field.bounds.size()};
        painter.Draw(field.sprite.Part(part), {origin + band.min * size, origin + band.max * size}, shade.At(top),
            shade.At(bottom), ink);
    };
    // A gradient that bends needs a seam where it does.
    const float bend = Font::CAP_HEIGHT / 2;
    if (shade.middle && used.min.y < bend && bend < used.max.y) {
        drawBand(used.min.y, bend);
        drawBand(bend, used.max.y);
    } else {
        drawBand(used.min.y, used.max.y);
    }
}

} // namespace rummage
