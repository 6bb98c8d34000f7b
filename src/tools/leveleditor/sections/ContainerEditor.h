// The container selector of an item row: none, the small chest or one of the five mystery boxes.
#pragma once

#include "level/items/ItemTypes.h"
#include "tools/leveleditor/sections/SelectorButton.h"

namespace rummage {

class ContainerEditor : public SelectorButton {
public:
    ItemContainer container() const { return static_cast<ItemContainer>(value()); }
    void setContainer(ItemContainer container) { setValue(static_cast<int>(container)); }

    /// The containers that the picker leaves out: the small chest for a key, which would lock itself in.
    std::vector<int> GetFilter() const;

private:
    Look LookOf(int value) const override;
    std::string_view popupID() const override { return "levelEditorSelectContainer"; }
    std::string_view key() const override { return "container"; }
    std::optional<Params> PickerParams() const override { return Params{{"filter", GetFilter()}}; }
};

} // namespace rummage
