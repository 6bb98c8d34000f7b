/*
 * Registers the board's components and its shape manager with the engine, and offers a rendered
 * portrait of every catalogue item as a picture.
 */
#include "level/board/BoardModule.h"

#include "engine/graphics/Pictures.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "engine/world/WorldRenderer.h"
#include "level/board/Board.h"
#include "level/board/Floor.h"
#include "level/board/Selection.h"
#include "level/board/Walls.h"
#include "level/board/shapes/Shape.h"
#include "level/board/shapes/ShapeManager.h"
#include "level/items/ItemManager.h"

namespace rummage {
namespace {

bool IsItem(std::string_view id)
{
    return ItemManager::instance().GetProperties(id) != nullptr;
}

Bitmap RenderItem(std::string_view id)
{
    const ItemProperties* item = ItemManager::instance().GetProperties(id);
    // The provider is handed only the id, so the item is looked up again. An unknown one passes an
    // empty prefab name instead of reading through null.
    return RenderPortrait(item ? item->prefab : "");
}

} // namespace

void InstallBoard(Scene& scene)
{
    scene.AddManager<ShapeManager>();
    Components::Register<Board, Floor, Walls, Shape, Selection>();
    Pictures::AddProvider("item:", {IsItem, RenderItem});
}

} // namespace rummage
