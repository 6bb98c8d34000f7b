/*
 * Pairs a layer with the mask of layers it bumps into, and applies that pair, plus the drawing
 * flags that go with it, to an object's whole tree.
 */
#include "level/items/Layers.h"

#include "engine/physics/Collider.h"
#include "engine/world/ModelRenderer.h"

namespace rummage::Layers {

Layer Of(Bit bit)
{
    constexpr LayerMask ROOM = DEFAULT | WALL | CEILING;
    constexpr LayerMask FENCES = SHAPE_WALL | TRAY_GUARD;
    switch (bit) {
    case ITEM: return {bit, ROOM | FENCES | ITEM | FLYING};
    case FLYING: return {bit, ROOM | ITEM};
    // A shuffled item keeps to the room and fences but its mask leaves out other items.
    case SHUFFLE: return {bit, ROOM | FENCES};
    case SELECTED:
    case GAMEPLAY_OVERLAY:
    case SHAPE: return {bit, 0};
    default: return {bit, ALL_LAYERS};
    }
}

void Set(Object& object, Bit bit)
{
    for (Collider* collider : object.GetAllInChildren<Collider>())
        collider->setLayer(Of(bit));
    for (ModelRenderer* renderer : object.GetAllInChildren<ModelRenderer>()) {
        renderer->setOverUi(bit == GAMEPLAY_OVERLAY);
        renderer->look.shadowed = bit != SELECTED;
    }
}

} // namespace rummage::Layers
