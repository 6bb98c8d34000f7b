// A vertical scroll view of any number of equal rows, of which only those in sight exist. The first child of its
// "Content" is the model of a row: it gives the height, stays hidden and is cloned.
#pragma once

#include "engine/ui/controls/ScrollView.h"

namespace rummage {

class RecyclingList final : public ScrollView {
public:
    /// A row object was cloned: the place to subscribe to its buttons.
    Event<Object&> OnCellCreated;
    /// Fill this row object, which may have shown another before, with the item of that index.
    Event<Object&, int> OnSetCell;

    /// Fills every row in sight again. It keeps its place as far as the new count allows.
    void Reload(int count);
    int count() const { return m_count; }

    /// The row object that shows an item, or null while it is out of sight.
    Object* CellOf(int index) const;
    /// The item that a row object shows now.
    std::optional<int> IndexOf(const Object& cell) const;
    /// Brings an item to the middle of the view.
    void ScrollToIndex(int index, float seconds = 0);

private:
    struct Cell {
        Ref<RectTransform> rect;
        std::optional<int> index;
    };

    void ReadProperties(Properties& properties) override;
    void OnCreate() override;
    void OnContentPlaced() override;

    void ShowItem(int index);
    float Pitch() const;
    /// From the top of the content down to the top of an item's row.
    float TopOf(int index) const { return m_padding.max.y + float(index) * Pitch(); }

    Ref<RectTransform> m_model;
    float m_spacing = 0;
    Insets m_padding;
    int m_count = 0;
    std::vector<Cell> m_cells;
};

} // namespace rummage
