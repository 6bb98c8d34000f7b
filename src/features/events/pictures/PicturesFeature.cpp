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
    // The decoration joins once all of its windows stand, so the game never shows half of it. Until then only the
    // components of its templates are known.
    RegisterDecorationEventComponents();
}

} // namespace rummage
