/*
 * Fills one entry of a shape list, made from its prefab, with the shape's picture and text, and
 * passes a click on its buttons to the callback together with the shape's id.
 */
#include "tools/leveleditor/popups/shapes/LevelEditorSelectShapeElement.h"

#include "engine/graphics/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "level/board/shapes/ShapeManager.h"
#include "tools/leveleditor/popups/LevelEditorElement.h"

namespace rummage {

Ref<LevelEditorSelectShapeElement> LevelEditorSelectShapeElement::Create(
    Object& parent, const std::string& id, ClickCallback clickCallback)
{
    // The empty id is replaced by "none" only for MakeElement; Init still gets it empty, so a
    // click on that entry reports an empty id.
    auto* element = MakeElement<LevelEditorSelectShapeElement>(parent, id.empty() ? "none" : id);
    if (element)
        element->Init(id, std::move(clickCallback));
    return element;
}

void LevelEditorSelectShapeElement::Init(const std::string& id, ClickCallback clickCallback)
{
    m_shapeID = id;
    m_clickCallback = std::move(clickCallback);
    const Ref<Image> image = Bind<Image>("Image");
    const ShapeProperties* shape = ShapeManager::instance().GetProperties(id);
    image->setActive(shape != nullptr);
    if (shape)
        image->setPicture(shape->portrait);
    Bind<TextGraphic>("Text")->setText(shape ? id : "none");
    for (Button* button : object().GetAllInChildren<Button>())
        button->OnClick.Subscribe(this, [this] { m_clickCallback(m_shapeID); });
}

} // namespace rummage
