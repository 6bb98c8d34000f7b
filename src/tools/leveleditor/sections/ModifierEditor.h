// The modifier selector of a board row.
#pragma once

#include "level/items/ItemTypes.h"
#include "tools/leveleditor/sections/SelectorButton.h"

namespace rummage {

class ModifierEditor : public SelectorButton {
public:
    /// The codes that a label names. Level files hold only those up to ItemModifier's last.
    static constexpr int CODE_COUNT = 3;

    ItemModifier modifier() const { return static_cast<ItemModifier>(value()); }
    void setModifier(ItemModifier modifier) { setValue(static_cast<int>(modifier)); }

    /// The codes that a level file cannot hold, so that choosing one cannot spoil the file.
    static std::vector<int> GetFilter();

private:
    Look LookOf(int value) const override;
    std::string_view popupID() const override { return "levelEditorSelectModifier"; }
    std::string_view key() const override { return "modifier"; }
    std::optional<Params> PickerParams() const override { return Params{{"filter", GetFilter()}}; }
};

} // namespace rummage
