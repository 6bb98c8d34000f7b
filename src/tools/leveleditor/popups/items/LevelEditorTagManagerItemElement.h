// One item of the tag manager's selected tag: its picture and id, a button that replaces it by another item, and
// one that takes the tag off it.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace rummage {

class LevelEditorTagManagerItemElement : public Component {
public:
    static constexpr std::string_view PREFAB_PATH = "LevelEditorTagManagerItemElement";

    /// `changed` gets the previous id and the new one.
    static Ref<LevelEditorTagManagerItemElement> Create(Object& parent, const std::string& id,
        Callback<const std::string&, const std::string&> changed, Callback<const std::string&> removed);

    const std::string& id() const { return m_id; }
    void setId(const std::string& id);
    /// As a pick in the item picker does: the random item and tags change nothing.
    void Replace(const std::string& id);

private:
    std::string m_id;
    Callback<const std::string&, const std::string&> m_valueChangeCallback;
    Callback<const std::string&> m_removeCallback;
};

} // namespace rummage
