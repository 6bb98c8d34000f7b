// One entry of the shape picker: a shape's picture and id, or "none" for the empty id.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace rummage {

class LevelEditorSelectShapeElement : public Component {
public:
    using ClickCallback = Callback<const std::string&>;

    static constexpr std::string_view PREFAB_PATH = "LevelEditorSelectShapeElement";

    static Ref<LevelEditorSelectShapeElement> Create(
        Object& parent, const std::string& id, ClickCallback clickCallback);

    const std::string& id() const { return m_shapeID; }

private:
    void Init(const std::string& id, ClickCallback clickCallback);

    std::string m_shapeID;
    ClickCallback m_clickCallback;
};

} // namespace rummage
