/*
 * Puts a template under a locator, turned face up on the overlay layer, and plays the effect
 * there. The template must exist, since the result is dereferenced at once.
 */
#include "level/specials/SpawnLocators.h"

#include "app/effects/VisualEffectManager.h"
#include "engine/templates/Templates.h"
#include "level/items/Item.h"

namespace rummage {

Object& SpawnLocators::Spawn(std::string_view templateName, Object& locator)
{
    Object& object = *Templates::Instantiate(templateName, locator);
    object.setRotation(Item::DEFAULT_ATTACH_ROTATION);
    Layers::Set(object, Layers::GAMEPLAY_OVERLAY);
    VisualEffectManager::Play("preGameBoosterAppear", locator);
    return object;
}

} // namespace rummage
