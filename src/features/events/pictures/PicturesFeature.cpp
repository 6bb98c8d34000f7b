#include "features/events/pictures/PicturesFeature.h"

#include "engine/scene/Scene.h"
#include "features/events/pictures/coloring/ColoringPageFeature.h"
#include "features/events/pictures/decoration/DecorationEventFeature.h"
#include "features/events/pictures/picture/PictureEventFeature.h"

namespace rummage {

void InstallPictures(Scene& scene)
{
    InstallPictureEvent(scene);
    // The colouring page and the decoration join once all of their windows stand, so the game never shows half of one.
    // Until then only the components of their templates are known.
    RegisterColoringPageComponents();
    InstallDecorationEvent(scene);
}

} // namespace rummage
