// The goals or the board section of the editor's form: a list of item rows and an add button after them. It holds no
// level data of its own: it is loaded from a document and builds a fresh one on request. A named section holds only
// its kind of row and its limits.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "tools/leveleditor/sections/ItemRowEditor.h"

#include <vector>

namespace rummage {

class Button;

class ItemSectionEditor : public Component {
public:
    using ChangedCallback = Callback<>;

    /// `changed` follows every edit in a row and every row added or removed.
    void Init(ChangedCallback changed, ItemRowEditor::GetShape getShape);

    /// The sum of the rows' counts.
    int count() const;
    void setSnap(int snap);
    const std::vector<Ref<ItemRowEditor>>& rows() const { return m_rows; }

    /// Opens the item picker for a new row, as the add button does.
    void AddItem();

protected:
    /// Rebuilds the rows; calls nothing.
    void LoadItems(const std::vector<BoardItemProperties>& items);
    std::vector<BoardItemProperties> SaveItems() const;
    /// Appends a row and puts the add button after it.
    void AppendRow(const BoardItemProperties& item);

    virtual std::string_view containerName() const = 0;
    virtual Ref<ItemRowEditor> CreateRow(Object& container) const = 0;
    /// Used in the warning about a row that cannot be made.
    virtual std::string_view kind() const = 0;
    virtual Params ItemPickerParams() const = 0;
    /// Rows beyond which the add button hides.
    virtual int maximumRows() const = 0;

private:
    void Refresh();
    void OnRowChanged(ItemRowEditor& row);
    void OnRowRemoved(ItemRowEditor& row);
    void OnItemPicked(bool canceled, const Params& result);

    ChangedCallback m_changed;
    ItemRowEditor::GetShape m_getShape;
    int m_snap = 3;
    Ref<Object> m_container;
    Ref<Button> m_addItemButton;
    std::vector<Ref<ItemRowEditor>> m_rows;
};

} // namespace rummage
