// Children in equal cells, left to right and then down. A short last row follows the alignment.
#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace rummage {

class Grid final : public LayoutGroup {
private:
    void ReadProperties(Properties& properties) override;
    float MeasureChildren(Axis axis, float width) const override;
    void ArrangeChildren(const Rect& area) override;

    /// Columns and rows.
    glm::ivec2 Shape(int count, float width) const;
    Vec2 Extent(glm::ivec2 cells) const;

    Vec2 m_cell{100};
    /// 0 is as many as fit.
    int m_columns = 0;
};

} // namespace rummage
