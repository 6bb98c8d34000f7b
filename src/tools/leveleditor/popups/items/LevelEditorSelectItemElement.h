// One entry of an item list: the item's picture, its label and its pack's badge. A tap hands its id to the list.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace rummage {

class LevelEditorSelectItemElement : public Component {
public:
    using ClickCallback = Callback<const std::string&>;

    static constexpr std::string_view PREFAB_PATH = "LevelEditorSelectItemElement";

    /// `id` is a catalogue id, "?" or "!" and a tag.
    static Ref<LevelEditorSelectItemElement> Create(
        Object& parent, const std::string& id, ClickCallback clickCallback, std::vector<std::string> tags = {});

    const std::string& id() const { return m_itemID; }
    /// Empty for the basic set and the random forms.
    const std::string& pack() const { return m_pack; }
    const std::vector<std::string>& tags() const { return m_tags; }

private:
    void Init(const std::string& id, ClickCallback clickCallback, std::vector<std::string> tags);

    std::string m_itemID;
    std::string m_pack;
    std::vector<std::string> m_tags;
    ClickCallback m_clickCallback;
};

} // namespace rummage
