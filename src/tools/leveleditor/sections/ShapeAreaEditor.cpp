/*
 * Supplies the area-specific half of a selector: colours and label for an area number, and picker
 * parameters built from the level's current shape. While enabled it also listens to the static
 * shape event, and clears the area once the level has no shape.
 */
#include "tools/leveleditor/sections/ShapeAreaEditor.h"

#include "level/board/shapes/Area.h"
#include "tools/leveleditor/sections/ShapeEditor.h"

#include <fmt/core.h>

namespace rummage {
namespace {

constexpr Color FOREGROUND_COLOR_ACTIVE = WHITE;
constexpr Color FOREGROUND_COLOR_INACTIVE = Rgb(0x636366);

} // namespace

void ShapeAreaEditor::Init(ChangedCallback changed, std::string item, int area, std::function<std::string()> getShape)
{
    m_getShape = std::move(getShape);
    SelectorButton::Init(std::move(changed), std::move(item), area);
}

void ShapeAreaEditor::OnEnable()
{
    ShapeEditor::OnChanged.Subscribe(this, &ShapeAreaEditor::OnShapeChanged);
}

void ShapeAreaEditor::OnDisable()
{
    ShapeEditor::OnChanged.Unsubscribe(this);
}

void ShapeAreaEditor::OnShapeChanged(const std::string& shape)
{
    // A switch to another shape keeps the number, and the reset goes through setArea, which calls
    // no callback.
    if (shape.empty())
        setArea(0);
}

SelectorButton::Look ShapeAreaEditor::LookOf(int value) const
{
    return {Area::GetColor(value), value == 0 ? FOREGROUND_COLOR_INACTIVE : FOREGROUND_COLOR_ACTIVE,
        FOREGROUND_COLOR_ACTIVE, value == 0 ? "" : fmt::format("AREA #{}", value)};
}

std::optional<Params> ShapeAreaEditor::PickerParams() const
{
    const std::string shape = m_getShape ? m_getShape() : "";
    // With no shape there is nothing to pick from, so nullopt stops the click.
    if (shape.empty())
        return std::nullopt;
    return Params{{"shape", shape}};
}

} // namespace rummage
