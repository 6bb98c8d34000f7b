// The shape-area selector of an item row: which numbered area of the level's shape receives its items.
#pragma once

#include "tools/leveleditor/sections/SelectorButton.h"

#include <functional>

namespace rummage {

class ShapeAreaEditor : public SelectorButton {
public:
    /// `getShape` gives the level's current shape id.
    void Init(ChangedCallback changed, std::string item, int area, std::function<std::string()> getShape);

    /// From 1; 0 for none.
    int area() const { return value(); }
    void setArea(int area) { setValue(area); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnShapeChanged(const std::string& shape);

    Look LookOf(int value) const override;
    std::string_view popupID() const override { return "levelEditorSelectShapeArea"; }
    std::string_view key() const override { return "area"; }
    std::optional<Params> PickerParams() const override;

    std::function<std::string()> m_getShape;
};

} // namespace rummage
