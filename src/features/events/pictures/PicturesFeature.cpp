/*
 * Installs the picture-reveal events into one scene, so that a caller needs a single call instead
 * of one for each event.
 */
#include "features/events/pictures/PicturesFeature.h"

#include "engine/scene/Scene.h"
#include "features/events/pictures/coloring/ColoringPageFeature.h"
#include "features/events/pictures/decoration/DecorationEventFeature.h"
#include "features/events/pictures/picture/PictureEventFeature.h"

namespace rummage {

void InstallPictures(Scene& scene)
{
    InstallPictureEvent(scene);
    InstallColoringPage(scene);
    InstallDecorationEvent(scene);
}

} // namespace rummage
