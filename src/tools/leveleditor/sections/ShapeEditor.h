// The shape section of the editor's form: which shape of the catalogue pens the level's items, chosen in the shape
// picker.
#pragma once

#include "app/windows/Params.h"
#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "level/data/LevelProperties.h"

namespace rummage {

class Image;
class TextGraphic;

class ShapeEditor : public Component {
public:
    /// After the designer picks a shape, before the section's callback: the new id, empty for none.
    static inline Event<const std::string&> OnChanged;

    void Init(Callback<> changed);

    /// Shows it; calls nothing. An id that the catalogue lacks becomes no shape, with a warning.
    void Load(const std::optional<LevelShapeProperties>& shape);
    const std::optional<LevelShapeProperties>& Save() const { return m_shape; }
    /// Empty for none.
    std::string id() const { return m_shape ? m_shape->id : ""; }

    /// As a pick in the shape picker does.
    void Choose(const std::string& id);

private:
    void OnPickerClosed(bool canceled, const Params& result);

    Callback<> m_changed;
    std::optional<LevelShapeProperties> m_shape;
    Ref<Image> m_image;
    Ref<TextGraphic> m_text;
};

} // namespace rummage
