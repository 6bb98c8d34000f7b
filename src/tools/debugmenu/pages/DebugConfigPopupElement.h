// A row of the configuration page: a key, and its raw value as JSON in a field that replaces the value for the rest of
// the run when editing ends.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class InputField;

class DebugConfigPopupElement : public Component {
public:
    static constexpr std::string_view PREFAB_PATH = "DebugConfigPopupElement";

    static DebugConfigPopupElement& Create(Object& parent, const std::string& key, bool isTop, bool isBottom);

    const std::string& key() const { return m_key; }
    void setTop(bool isTop);
    void setBottom(bool isBottom);

private:
    /// Text that is not JSON changes nothing, and the field shows the value again.
    void OnEndEdit(const std::string& text);
    void Show();

    std::string m_key;
    bool m_isTop = false;
    bool m_isBottom = false;
    Ref<InputField> m_inputField;
};

} // namespace rummage
