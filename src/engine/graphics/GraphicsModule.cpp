/*
 * Hands the graphic classes to Components::Register in a single call; a new one has to join that
 * list to be registered here.
 */
#include "engine/graphics/GraphicsModule.h"

#include "engine/graphics/Greyscale.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Rays.h"
#include "engine/graphics/Surface.h"
#include "engine/graphics/Text.h"
#include "engine/graphics/UIParticles.h"
#include "engine/templates/Components.h"

namespace rummage {

void RegisterGraphicComponents()
{
    Components::Register<Surface, Image, Text, Rays, UIParticles, Greyscale>();
}

} // namespace rummage
