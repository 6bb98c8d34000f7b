#include "features/events/pictures/PicturesFeature.h"

#include "engine/scene/Scene.h"

namespace rummage {

void InstallPictures(Scene& /*scene*/)
{
    // Each event of the family joins here once all of its windows stand: the game never shows half of one.
}

} // namespace rummage
