/*
 * Draws a named picture in its rectangle. Reading or setting the name checks that the picture
 * exists, but the sprite is asked for in Draw, at the size it takes on screen. Draw fits the
 * picture to the box or, when a slice is set, fills the box with nine cells. Either way the
 * drawing runs inside DrawFilled, which may run it twice, so it must come out the same each time.
 */
#include "engine/graphics/Image.h"

#include "engine/graphics/Pictures.h"
#include "engine/render/Painter.h"
#include "engine/templates/Properties.h"

namespace rummage {
namespace {

constexpr Color SHADOW_COLOR{0.08f, 0.03f, 0.2f, 0.28f};
constexpr int OUTLINE_COPIES = 12;

float LongerSide(Vec2 size)
{
    return std::max(size.x, size.y);
}

Rect Moved(const Rect& rect, Vec2 offset)
{
    return {rect.min + offset, rect.max + offset};
}

} // namespace

void Image::ReadProperties(Properties& properties)
{
    Graphic::ReadProperties(properties);
    if (properties.Read("picture", m_picture) && !m_picture.empty() && !Pictures::Exists(m_picture))
        properties.Fail("picture", fmt::format("names no picture: \"{}\"", m_picture));
    properties.ReadChoice("scaling", m_fit, {"contain", "stretch", "cover"});
    properties.Read("slice", m_slice);
    properties.Read("greyscale", m_greyscale);
    properties.Read("shadow", m_shadow);
    properties.Read("outline", m_outline);
    properties.Read("outlineColor", m_outlineColor);
    properties.Read("silhouette", m_isSilhouette);
    properties.Read("additive", m_isAdditive);
    ReadFill(properties, m_fill);
}

void Image::setPicture(std::string name)
{
    if (name == m_picture)
        return;
    // The name is kept even when Require logs it as missing; Draw then finds no such picture and
    // returns.
    m_picture = std::move(name);
    if (!m_picture.empty())
        Pictures::Require(m_picture, object().path());
    MarkPreferredSizeChanged();
}

void Image::setOutline(float width, Color color)
{
    m_outline = width;
    m_outlineColor = color;
}

Vec2 Image::PreferredSize(float) const
{
    return m_picture.empty() ? Vec2(0) : Pictures::SizeOf(m_picture);
}

void Image::Draw(Painter& painter)
{
    const Rect box = rectTransform().rect();
    if (m_picture.empty() || box.isEmpty() || !painter.Reaches(box) || !Pictures::Exists(m_picture))
        return;
    // The stronger grey wins, so the picture can add to the painter's grey but not lessen it.
    painter.setGreyscale(std::max(painter.greyscale(), m_greyscale));
    const Vec2 own = Pictures::SizeOf(m_picture);
    if (m_slice != Vec4(0))
        return DrawFilled(painter, box, m_fill, fillAmount(), [&] { DrawSliced(painter, own); });

    const Vec2 ratio = box.size() / own;
    // A 200 by 100 picture in a 100 by 100 box has ratios 0.5 and 1: contain takes 0.5 and gives
    // 100 by 50, cover takes 1 and gives 200 by 100, of which the box shows the middle half.
    const Vec2 size = m_fit == Fit::STRETCH
        ? box.size()
        : own * (m_fit == Fit::COVER ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
    const Rect shown = Rect::Around(box.center(), glm::min(size, box.size()));
    // Sharpness goes by the whole picture's size, not the shown part's, since the part is cut from
    // the whole sprite.
    const Sprite sprite = Pictures::Get(m_picture, LongerSide(size) * painter.pixelsPerUnit())
                              .Part(Rect::Around(Vec2(0.5f), shown.size() / size));
    DrawFilled(painter, shown, m_fill, fillAmount(), [&] {
        DrawBehind(painter, sprite, shown);
        painter.Draw(sprite, shown, color(), color(), {.silhouette = m_isSilhouette, .additive = m_isAdditive});
    });
}

void Image::DrawBehind(Painter& painter, const Sprite& sprite, const Rect& rect) const
{
    const Color opacity(1, 1, 1, color().a);
    if (m_shadow > 0) {
        const Color shade = SHADOW_COLOR * opacity;
        // Lowered by the outline's width as well, so that the full shadow shows beneath the
        // outline drawn over it next.
        painter.Draw(sprite, Moved(rect, {0, -m_shadow - m_outline}), shade, shade, {.silhouette = true});
    }
    for (int i = 0; m_outline > 0 && i < OUTLINE_COPIES; ++i) {
        const float angle = 2 * PI * i / OUTLINE_COPIES;
        const Color band = m_outlineColor * opacity;
        painter.Draw(
            sprite, Moved(rect, Vec2(std::cos(angle), std::sin(angle)) * m_outline), band, band, {.silhouette = true});
    }
}

void Image::DrawSliced(Painter& painter, Vec2 pictureSize) const
{
    const Rect box = rectTransform().rect();
    const Vec2 low(m_slice[0], m_slice[3]), high(m_slice[2], m_slice[1]);
    // Borders too big for the box shrink together: 40 and 40 in a width of 60 are scaled by 0.75
    // to 30 each. The inner max avoids dividing by 0.
    const Vec2 squeeze = glm::min(box.size() / glm::max(low + high, 1.f), 1.f);
    const Vec2 lines[] = {box.min, box.min + low * squeeze, box.max - high * squeeze, box.max};
    const Vec2 fractions[] = {Vec2(0), low / pictureSize, 1.f - high / pictureSize, Vec2(1)};
    const Sprite sprite = Pictures::Get(m_picture, LongerSide(pictureSize) * painter.pixelsPerUnit());
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vec2* at) { return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
            painter.Draw(sprite.Part(cell(fractions)), cell(lines), color(), color());
        }
    }
}

} // namespace rummage
