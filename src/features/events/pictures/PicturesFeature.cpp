#include "features/events/pictures/PicturesFeature.h"

#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/events/pictures/coloring/ColoringPageFeature.h"
#include "features/events/pictures/picture/PictureEventCounter.h"

namespace rummage {

void InstallPictures(Scene& /*scene*/)
{
    // Each event of the family joins here once all of its windows stand, so the game never shows half of one. Until
    // then only the components of its templates are known.
    Components::Register<PictureEventCounter>();
    RegisterColoringPageComponents();
}

} // namespace rummage
