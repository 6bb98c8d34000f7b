/*
 * Paints a coloured shape from a look that is read from the template and can be recoloured later.
 * Draw skips what the painter does not reach, works out how much of a bar to show, and leaves the
 * rest to Paint. Paint keeps the last tessellated shape together with the values it was made from,
 * and builds another only when one of those differs.
 */
#include "engine/graphics/Surface.h"

#include "engine/core/Log.h"
#include "engine/templates/Properties.h"
#include "engine/templates/TemplateNode.h"
#include "engine/values/Strings.h"

namespace rummage {
namespace {

/// A lip that is given no colour is this much of the bottom's.
constexpr Color LIP_SHADE{0.68f, 0.62f, 0.62f, 1};

bool ApplyColors(SurfaceLook& look, std::string_view text)
{
    std::vector<Color> colors;
    for (const std::string& word : SplitTrimmed(text, ' ')) {
        const std::optional<Color> color = ParseColor(word);
        if (!color)
            return false;
        colors.push_back(*color);
    }
    if (colors.empty() || colors.size() > 3)
        return false;
    // Reached only when the whole text has parsed, so a bad one leaves the look as it was.
    look.from = colors[0];
    // The index is 0 for a single colour, which makes both ends of the gradient alike, and 1
    // otherwise.
    look.to = colors[colors.size() > 1];
    look.lipColor = look.borderColor = colors.size() > 2 ? colors[2] : look.to * LIP_SHADE;
    return true;
}

} // namespace

void Surface::ReadProperties(Properties& properties)
{
    Graphic::ReadProperties(properties);
    std::string colors = "#FFFFFF";
    properties.Read("colors", colors);
    if (!ApplyColors(m_look, colors))
        properties.Fail("colors", "needs one to three colours");
    properties.ReadChoice("gradient", m_look.gradient, {"vertical", "horizontal", "radial"});
    properties.Read("radius", m_look.radius);
    properties.Read("oval", m_look.isOval);
    properties.Read("border", m_look.border);
    // Has to follow the colours, which set the border's colour too.
    properties.Read("borderColor", m_look.borderColor);
    properties.Read("lip", m_look.lip);
    properties.Read("gloss", m_look.gloss);
    properties.Read("shadow", m_look.shadow);
    properties.Read("shadowColor", m_look.shadowColor);
    properties.Read("blur", m_look.blur);
    ReadFill(properties, m_fill);
}

void Surface::setColors(const std::string& colors)
{
    if (!ApplyColors(m_look, ResolveConstants(colors)))
        Log::Error("[Surface] {}: \"{}\" is not one to three colours", object().path(), colors);
}

void Surface::Draw(Painter& painter)
{
    const Rect whole = rectTransform().rect();
    if (!painter.Reaches(whole.Expanded(Vec2(m_look.shadow * 2))))
        return;

    // A bar keeps its round end by getting shorter, for as long as it has room for both ends.
    const float length = whole.width() * fillAmount();
    if (m_fill == Fill::LEFT && fillAmount() < 1) {
        // With a radius of 20 and a height of 40, a bar with room for it is not made shorter than
        // 40. At a length of 100 it is drawn uncut; at 20 it is made 40 long and cut to half.
        const float shortest = std::min({m_look.radius * 2, whole.height(), whole.width()});
        const Rect bar{whole.min, {whole.min.x + std::max(length, shortest), whole.max.y}};
        DrawFilled(painter, bar, m_fill, length >= shortest ? 1 : length / shortest, [&] { Paint(painter, bar); });
    } else {
        DrawFilled(painter, whole, m_fill, fillAmount(), [&] { Paint(painter, whole); });
    }
}

void Surface::Paint(Painter& painter, const Rect& rect)
{
    Recipe recipe{m_look, rect, color(), 1 / painter.pixelsPerUnit()};
    // The whole of a pressed button has gone down, but the foot of its lip stays where it was.
    const float sunk = std::min(painter.sink(), m_look.lip);
    // Done before the comparison, so a change in how far a lip has sunk builds a new shape. A lip
    // of 8 sunk by 3 is drawn as 5.
    recipe.look.lip -= sunk;
    recipe.rect.min.y += sunk;
    if (recipe != m_recipe) {
        m_recipe = recipe;
        m_shape.Clear();
        recipe.look.Tessellate(m_shape, recipe.rect, recipe.tint, recipe.pixel);
    }
    painter.Draw(m_shape);
}

} // namespace rummage
