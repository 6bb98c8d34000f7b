#include "features/events/challenges/ChallengesFeature.h"

#include "features/events/challenges/pearl/PearlChallengeFeature.h"
#include "features/events/challenges/warmup/WarmUpChallengeFeature.h"
#include "features/events/challenges/weekly/WeeklyChallengeFeature.h"

namespace rummage {

void InstallChallenges(Scene& scene)
{
    InstallPearlChallenge(scene);
    InstallWarmUpChallenge(scene);
    InstallWeeklyChallenge(scene);
}

} // namespace rummage
