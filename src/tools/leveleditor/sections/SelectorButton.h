// A small button of an item row that shows one value and changes it through a picker popup: the row's container,
// modifier or shape area. A selector holds only its table of looks and how it asks its picker.
#pragma once

#include "app/windows/Params.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>

namespace rummage {

class Graphic;
class TextGraphic;

class SelectorButton : public Component {
public:
    using ChangedCallback = Callback<>;

    /// `item` is the row's item id when the selector is made.
    void Init(ChangedCallback changed, std::string item, int value);

    int value() const { return m_value; }
    /// Shows the value; calls nothing.
    void setValue(int value);

protected:
    struct Look {
        Color background;
        Color icon;
        Color text;
        std::string label;
    };

    virtual Look LookOf(int value) const = 0;
    /// The picker, and the key of its parameter and its result.
    virtual std::string_view popupID() const = 0;
    virtual std::string_view key() const = 0;
    /// What the picker is shown with besides the value; none stops the click.
    virtual std::optional<Params> PickerParams() const { return Params(); }

    const std::string& item() const { return m_item; }

private:
    void OnClicked();
    void OnPickerClosed(bool canceled, const Params& result);

    ChangedCallback m_changed;
    std::string m_item;
    int m_value = 0;
    Ref<Graphic> m_background;
    Ref<Graphic> m_icon;
    Ref<TextGraphic> m_text;
};

} // namespace rummage
