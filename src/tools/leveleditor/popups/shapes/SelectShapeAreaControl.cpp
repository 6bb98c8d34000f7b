/*
 * Joins a drawn shape, the numbered labels over it and the chosen area's number. A press is turned
 * into an area by the view, stored and shown through setArea, and then reported to the callback;
 * setArea alone reports nothing, so Show does not either.
 */
#include "tools/leveleditor/popups/shapes/SelectShapeAreaControl.h"

#include "engine/ui/Graphic.h"
#include "level/board/shapes/Area.h"
#include "tools/leveleditor/popups/shapes/ShapeAreaView.h"

namespace rummage {
namespace {

constexpr Color UNSELECTED_COLOR = Rgb(0x636366);

} // namespace

void SelectShapeAreaControl::Init(Callback<int> selectionCallback)
{
    m_selectionCallback = std::move(selectionCallback);
    m_view = Bind<ShapeAreaView>("View");
    m_labelContainer = Bind("Labels");
    m_labelTemplate = Bind("LabelTemplate");
    m_labelTemplate->setActive(false);
}

void SelectShapeAreaControl::Show(const std::string& shape, int area)
{
    // The shape has to be loaded first: the labels need its area count and points, and loading
    // drops the colours that setArea sets again at the end.
    m_view->Load(shape);
    m_labelContainer->DestroyChildren();
    for (int i = 0; i < m_view->areaCount(); ++i) {
        Object& label = m_labelTemplate->Clone(m_labelContainer.get());
        label.setActive(true);
        label.setLocalPosition(Vec3(m_view->LabelPoint(i), 0));
        label.GetInChildren<TextGraphic>()->setText(std::to_string(i + 1));
    }
    m_area = -1;
    setArea(area);
}

void SelectShapeAreaControl::Hide()
{
    m_view->Clear();
    m_labelContainer->DestroyChildren();
}

int SelectShapeAreaControl::areaCount() const
{
    return m_view->areaCount();
}

void SelectShapeAreaControl::setArea(int area)
{
    // With 3 areas, 5 becomes 3 and -2 becomes 0. Without a shape the count is 0, so the result is
    // always 0.
    m_area = std::clamp(area, 0, areaCount());
    std::vector<Color> colors;
    for (int number = 1; number <= areaCount(); ++number)
        colors.push_back(number == m_area ? Area::GetColor(number) : UNSELECTED_COLOR);
    m_view->SetColors(std::move(colors));
}

void SelectShapeAreaControl::PressAt(Vec2 canvasPoint)
{
    // AreaAt expects the view's own units, so the canvas point is converted first.
    const Vec3 local = m_view->object().InverseTransformPoint(Vec3(canvasPoint, 0));
    setArea(m_view->AreaAt({local.x, local.y}));
    m_selectionCallback(m_area);
}

} // namespace rummage
