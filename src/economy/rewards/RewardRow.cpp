/*
 * Creates an element for each reward and places them in centred lines, at the largest scale the
 * rectangle and the limit allow. Init builds the elements, Arrange scales and positions them, and
 * LateUpdate calls Arrange again when the size differs from the one last used.
 */
#include "economy/rewards/RewardRow.h"

#include "economy/rewards/RewardElement.h"
#include "engine/templates/Properties.h"
#include "engine/ui/RectTransform.h"
#include "engine/values/Checked.h"

#include <algorithm>

namespace rummage {
namespace {

/// An element and the air round it, at scale 1.
constexpr Vec2 CELL{RewardElement::SIZE * 1.1f, RewardElement::SIZE * 1.05f};

// Rounded up: seven over two lines need four columns.
int ColumnsFor(int count, int lines)
{
    return (count + lines - 1) / lines;
}

} // namespace

void RewardRow::Init(const std::vector<Reward>& rewards)
{
    for (const Ref<RewardElement>& element : std::exchange(m_elements, {})) {
        if (element)
            element->object().Destroy();
    }
    for (const Reward& reward : rewards)
        m_elements.push_back(RewardElement::Create(object(), reward));
    Arrange();
}

void RewardRow::ReadProperties(Properties& properties)
{
    properties.Read("maxScale", m_maxScale);
}

void RewardRow::LateUpdate()
{
    if (object().GetOrAdd<RectTransform>().size() != m_arrangedSize)
        Arrange();
}

void RewardRow::Arrange()
{
    m_arrangedSize = object().GetOrAdd<RectTransform>().size();
    const int count = Count(m_elements);
    if (count == 0)
        return;

    const auto scaleFor = [&](int lines) {
        const Vec2 fit = m_arrangedSize / (CELL * Vec2(ColumnsFor(count, lines), lines));
        return std::min({fit.x, fit.y, m_maxScale});
    };
    // In 776 by 400 with a limit of 1, five elements scale to 0.71 on one line, 0.95 on two and
    // 0.63 on three, so two win; on a tie the fewer lines stay.
    int lines = 1;
    for (int more = 2; more <= count; ++more) {
        if (scaleFor(more) > scaleFor(lines))
            lines = more;
    }

    const float scale = scaleFor(lines);
    const int columns = ColumnsFor(count, lines);
    for (int i = 0; i < count; ++i) {
        const int line = i / columns;
        const int inLine = std::min(columns, count - line * columns);
        // Five in two lines sit at x -1, 0, 1 and then -0.5, 0.5, measured in cells from the
        // centre.
        const Vec2 place = Vec2(2 * (i % columns) - (inLine - 1), (lines - 1) - 2 * line) / 2.f;
        Object& element = At(m_elements, i)->object();
        element.setLocalScale(scale);
        element.GetOrAdd<RectTransform>().setAnchoredPosition(place * CELL * scale);
    }
}

} // namespace rummage
