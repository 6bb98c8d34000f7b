#include "features/events/pictures/PicturesFeature.h"

#include "engine/scene/Scene.h"
#include "features/events/pictures/coloring/ColoringPageFeature.h"
#include "features/events/pictures/picture/PictureEventFeature.h"

namespace rummage {

void InstallPictures(Scene& scene)
{
    InstallPictureEvent(scene);
    // The colouring page joins once all of its windows stand, so the game never shows half of it. Until then only the
    // components of its templates are known.
    RegisterColoringPageComponents();
}

} // namespace rummage
