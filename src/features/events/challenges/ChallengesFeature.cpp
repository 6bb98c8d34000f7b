#include "features/events/challenges/ChallengesFeature.h"

#include "features/events/challenges/pearl/PearlChallengeFeature.h"

namespace rummage {

void InstallChallenges(Scene& scene)
{
    InstallPearlChallenge(scene);
}

} // namespace rummage
