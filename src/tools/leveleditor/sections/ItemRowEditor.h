// One row of the goals or the board section: an item, its count with plus, minus and a typed field, its container,
// its modifier and its shape area, and buttons to choose, replace and remove it. A named row holds only its limits.
#pragma once

#include "app/windows/Params.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "level/data/LevelProperties.h"

#include <functional>
#include <string>

namespace rummage {

class ContainerEditor;
class Graphic;
class Image;
class InputField;
class ModifierEditor;
class RepeatingButton;
class ShapeAreaEditor;
class TextGraphic;

class ItemRowEditor : public Component {
public:
    using RowCallback = Callback<ItemRowEditor&>;
    using GetShape = std::function<std::string()>;

    /// Scale of a row in its section.
    static constexpr float SCALE = 0.85f;

    /// A goal row's record has no modifier.
    void Init(const BoardItemProperties& item, RowCallback changed, RowCallback removed, GetShape getShape, int snap);

    const std::string& id() const { return m_id; }
    int count() const { return m_count; }
    void setCount(int count);
    /// The step of the plus and minus buttons and of typed counts.
    int snap() const { return m_snap; }
    void setSnap(int snap);

    /// Also the record of a goal row, whose modifier is always none.
    BoardItemProperties Save() const;

    // The rules of counts, with the amount that the repeating buttons pass.

    void Plus(int amount);
    void Minus(int amount);
    /// Ignores a text that is no whole number.
    void TypeCount(const std::string& text);
    /// As a pick in the item picker does.
    void ChooseItem(const std::string& id);

protected:
    /// The largest count.
    virtual int maximum() const = 0;
    virtual bool hasModifier() const = 0;
    /// What the item picker is shown with.
    virtual Params ItemPickerParams() const = 0;

private:
    void Update() override;
    void Refresh();
    void ShowAreaSelector();
    void OnChanged();
    void OpenItemPicker(std::string_view popup, const Params& params);
    void OnItemPicked(bool canceled, const Params& result);

    std::string m_id;
    int m_count = 0;
    int m_snap = 3;
    RowCallback m_changed;
    RowCallback m_removed;
    GetShape m_getShape;
    std::string m_defaultPicture;
    Ref<Image> m_image;
    Ref<TextGraphic> m_label;
    Ref<TextGraphic> m_packText;
    Ref<Graphic> m_packBackground;
    Ref<InputField> m_counter;
    Ref<RepeatingButton> m_plus;
    Ref<RepeatingButton> m_minus;
    Ref<ContainerEditor> m_container;
    Ref<ModifierEditor> m_modifier;
    Ref<ShapeAreaEditor> m_area;
    Ref<Object> m_selectors;
};

/// A row of the board section.
class BoardItemEditor : public ItemRowEditor {
public:
    static constexpr int MAX_VALUE = 999;
    static constexpr std::string_view PREFAB_PATH = "BoardItemEditor";

private:
    int maximum() const override { return MAX_VALUE; }
    bool hasModifier() const override { return true; }
    Params ItemPickerParams() const override { return {}; }
};

/// A row of the goals section, which never takes a special item.
class GoalItemEditor : public ItemRowEditor {
public:
    static constexpr int MAX_VALUE = 99;
    static constexpr std::string_view PREFAB_PATH = "GoalItemEditor";

private:
    int maximum() const override { return MAX_VALUE; }
    bool hasModifier() const override { return false; }
    Params ItemPickerParams() const override { return {{"special", false}}; }
};

} // namespace rummage
