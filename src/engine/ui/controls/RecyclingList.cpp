#include "engine/ui/controls/RecyclingList.h"

#include "engine/templates/Properties.h"

#include <algorithm>
#include <cmath>

namespace rummage {

void RecyclingList::Reload(int count)
{
    m_count = std::max(count, 0);
    for (Cell& cell : m_cells)
        cell.index.reset();
    content().setHeight(std::max(0.f, TopOf(m_count) - m_spacing + m_padding.min.y));
    if (offset().y > range().y)
        setOffset(range());
    else
        OnContentPlaced();
}

Object* RecyclingList::CellOf(int index) const
{
    const auto cell = std::ranges::find(m_cells, std::optional(index), &Cell::index);
    return cell == m_cells.end() ? nullptr : &cell->rect->object();
}

std::optional<int> RecyclingList::IndexOf(const Object& object) const
{
    const auto cell = std::ranges::find_if(m_cells, [&](const Cell& each) { return &each.rect->object() == &object; });
    return cell == m_cells.end() ? std::nullopt : cell->index;
}

void RecyclingList::ScrollToIndex(int index, float seconds)
{
    ScrollTo({0, TopOf(index) + (m_model->height() - viewport().height()) / 2}, seconds);
}

void RecyclingList::ReadProperties(Properties& properties)
{
    ScrollView::ReadProperties(properties);
    properties.Read("spacing", m_spacing);
    m_padding.Read(properties, "padding");
}

void RecyclingList::OnCreate()
{
    ScrollView::OnCreate();
    if (content().object().children().empty())
        throw std::logic_error("its content needs a row to clone");
    m_model = content().object().children().front()->GetOrAdd<RectTransform>();
    m_model->setActive(false);
}

void RecyclingList::OnContentPlaced()
{
    const auto indexAt = [&](float depth) { return int(std::floor((depth - m_padding.max.y) / Pitch())); };
    const int first = std::max(indexAt(offset().y), 0);
    const int last = indexAt(offset().y + viewport().height());

    for (Cell& cell : m_cells) {
        if (cell.index < first || cell.index > last)
            cell.index.reset();
    }
    // The count is read each time round, since a handler may reload.
    for (int index = first; index <= last && index < m_count; ++index) {
        if (!CellOf(index))
            ShowItem(index);
    }
    for (const Cell& cell : m_cells) {
        if (!cell.index)
            cell.rect->setActive(false);
    }
}

void RecyclingList::ShowItem(int index)
{
    auto cell = std::ranges::find_if(m_cells, [](const Cell& each) { return !each.index; });
    const bool isNew = cell == m_cells.end();
    if (isNew) {
        cell = m_cells.insert(cell, {m_model->object().Clone().GetOrAdd<RectTransform>()});
        cell->rect->AnchorTo(VERTICAL, 1);
    }
    cell->index = index;
    RectTransform& rect = *cell->rect;
    rect.setAnchoredPosition({rect.anchoredPosition().x, -TopOf(index)});
    rect.setActive(true);
    if (isNew)
        OnCellCreated.Raise(rect.object());
    OnSetCell.Raise(rect.object(), index);
}

float RecyclingList::Pitch() const
{
    return std::max(m_model->height() + m_spacing, 10.f);
}

} // namespace rummage
