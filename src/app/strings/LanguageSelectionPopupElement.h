// One row of the language popup, named after its language's id.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <string>

namespace rummage {

class LanguageSelectionPopupElement : public Component {
public:
    /// Takes the language's id.
    using ClickCallback = Callback<const std::string&>;

    static constexpr const char* PREFAB_PATH = "LanguageSelectionPopupElement";

    static Ref<LanguageSelectionPopupElement> Create(
        Object& parent, const std::string& id, const ClickCallback& clickCallback);

    const std::string& languageID() const { return name(); }
    void setSelected(bool selected);

private:
    void Init(const std::string& id, const ClickCallback& clickCallback);

    Ref<Object> m_selectedContainer;
    Ref<Object> m_unselectedContainer;
};

} // namespace rummage
