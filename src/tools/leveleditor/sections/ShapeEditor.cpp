/*
 * Keeps the level's chosen shape and shows its portrait and id. A pick runs through Choose, which
 * stores the shape, then raises the static event, then calls the section's callback, so both kinds
 * of listener find the new shape in place.
 */
#include "tools/leveleditor/sections/ShapeEditor.h"

#include "app/windows/PopupManager.h"
#include "engine/core/Log.h"
#include "engine/graphics/Image.h"
#include "engine/ui/Button.h"
#include "level/board/shapes/ShapeManager.h"

namespace rummage {

void ShapeEditor::Init(Callback<> changed)
{
    m_changed = std::move(changed);
    const Ref<Button> button = Bind<Button>("ShapeButton");
    m_image = Bind<Image>("ShapeButton/ShapeImage");
    m_text = Bind<TextGraphic>("ShapeText");
    button->OnClick.Subscribe(this, [this] {
        PopupManager::instance().Show("levelEditorSelectShape", {this, &ShapeEditor::OnPickerClosed});
    });
}

void ShapeEditor::Load(const std::optional<LevelShapeProperties>& shape)
{
    m_shape = shape;
    const ShapeProperties* found = shape ? ShapeManager::instance().GetProperties(shape->id) : nullptr;
    // An empty id already means no shape and passes without a warning.
    if (shape && !shape->id.empty() && !found) {
        Log::Warning("Invalid shape '{}'", shape->id);
        m_shape = LevelShapeProperties();
    }
    const bool hasShape = found != nullptr;
    m_image->setActive(hasShape);
    if (hasShape)
        m_image->setPicture(found->portrait);
    m_text->setText(hasShape ? found->id : "none");
}

void ShapeEditor::Choose(const std::string& id)
{
    Load(LevelShapeProperties{id});
    // Raises id() and not the argument, because Load may have dropped an id that the catalogue
    // lacks.
    OnChanged.Raise(this->id());
    m_changed();
}

void ShapeEditor::OnPickerClosed(bool canceled, const Params& result)
{
    if (!canceled && result.Has("shape"))
        Choose(result.Get<std::string>("shape"));
}

} // namespace rummage
