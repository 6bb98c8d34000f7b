// The board section: the items that lie on the board besides the goals.
#pragma once

#include "tools/leveleditor/sections/ItemSectionEditor.h"

namespace rummage {

class BoardEditor : public ItemSectionEditor {
public:
    void Load(const BoardProperties& board) { LoadItems(board.items); }
    BoardProperties Save() const { return {SaveItems()}; }

    /// Appends a row of one item, or three of an item that is matched in threes, and calls nothing: the caller
    /// records the step.
    void Add(const std::string& id);

private:
    std::string_view containerName() const override { return "Container"; }
    Ref<ItemRowEditor> CreateRow(Object& container) const override;
    std::string_view kind() const override { return "board"; }
    Params ItemPickerParams() const override { return {}; }
    int maximumRows() const override { return std::numeric_limits<int>::max(); }
};

} // namespace rummage
