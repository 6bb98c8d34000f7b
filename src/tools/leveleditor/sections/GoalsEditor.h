// The goals section: what the player must collect, at most six kinds.
#pragma once

#include "tools/leveleditor/sections/ItemSectionEditor.h"

namespace rummage {

class GoalsEditor : public ItemSectionEditor {
public:
    static constexpr int MAX_ITEMS = 6;

    void Load(const GoalsProperties& goals);
    GoalsProperties Save() const;

private:
    std::string_view containerName() const override { return "ItemsContainer"; }
    Ref<ItemRowEditor> CreateRow(Object& container) const override;
    std::string_view kind() const override { return "goal"; }
    Params ItemPickerParams() const override { return {{"special", false}}; }
    int maximumRows() const override { return MAX_ITEMS; }
};

} // namespace rummage
