/*
 * Measures the full size once, then sets the length along one axis to a share of it, with the
 * pivot on the edge the bar grows from. Later fills all count from that first measure, not from
 * the current length.
 */
#include "app/widgets/SlicedProgressBar.h"

#include "engine/templates/Properties.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Layout.h"

#include <algorithm>

namespace rummage {

void SlicedProgressBar::Init()
{
    Layout::Update();
    // On a partly filled bar this would make the shortened length the new full one.
    m_originalSize = rectTransform().size();
}

void SlicedProgressBar::setFillAmount(float fill)
{
    if (!m_originalSize)
        Init();
    m_fill = Clamp01(fill);

    using enum FillDirection;
    const Axis axis = m_fillDirection == LEFT_TO_RIGHT || m_fillDirection == RIGHT_TO_LEFT ? HORIZONTAL : VERTICAL;
    Vec2 pivot = rectTransform().pivot();
    // The pivot stays put while the size changes, so it goes on the starting edge: 1 is right or
    // top.
    pivot[axis] = m_fillDirection == RIGHT_TO_LEFT || m_fillDirection == TOP_TO_BOTTOM ? 1 : 0;
    rectTransform().setPivot(pivot);
    // An empty bar still shows the minimum: of 200 units with a minimum of 20, a fill of 0.05
    // gives 20, not 10.
    rectTransform().setSize(axis, std::max(m_minimumSize, (*m_originalSize)[axis] * m_fill));
}

void SlicedProgressBar::ReadProperties(Properties& properties)
{
    properties.ReadChoice(
        "fillDirection", m_fillDirection, {"leftToRight", "rightToLeft", "topToBottom", "bottomToTop"});
    properties.Read("initialFill", m_fill);
    properties.Read("minimumSize", m_minimumSize);
}

void SlicedProgressBar::OnStart()
{
    // A fill set before the start has already measured the bar, and the initial one must not
    // replace it.
    if (!m_originalSize)
        setFillAmount(m_fill);
}

} // namespace rummage
