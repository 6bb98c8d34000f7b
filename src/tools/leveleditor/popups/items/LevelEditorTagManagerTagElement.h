// One tag in the tag manager's list. The selected tag cannot be tapped again.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace rummage {

class Button;

class LevelEditorTagManagerTagElement : public Component {
public:
    static constexpr std::string_view PREFAB_PATH = "LevelEditorTagManagerTagElement";

    static Ref<LevelEditorTagManagerTagElement> Create(
        Object& parent, const std::string& tag, Callback<const std::string&> clickCallback);

    const std::string& id() const { return m_tagID; }
    bool selected() const { return m_selected; }
    void setSelected(bool selected);

private:
    std::string m_tagID;
    Callback<const std::string&> m_clickCallback;
    Ref<Button> m_button;
    bool m_selected = false;
};

} // namespace rummage
