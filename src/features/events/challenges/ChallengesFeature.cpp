#include "features/events/challenges/ChallengesFeature.h"

namespace rummage {

void InstallChallenges(Scene&) { }

} // namespace rummage
