#include "features/events/challenges/ChallengesFeature.h"

#include "features/events/challenges/starrise/StarRiseFeature.h"

namespace rummage {

void InstallChallenges(Scene& scene)
{
    InstallStarRise(scene);
}

} // namespace rummage
