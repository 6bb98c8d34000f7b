/*
 * Installs the two holiday events into the scene, the community collection first and the challenge
 * of steps after it.
 */
#include "features/events/holiday/HolidayEventsFeature.h"

#include "features/events/holiday/challenge/HolidayChallengeFeature.h"
#include "features/events/holiday/community/CommunityCollectionFeature.h"

namespace rummage {

void InstallHolidayEvents(Scene& scene)
{
    InstallCommunityCollection(scene);
    InstallHolidayChallenge(scene);
}

} // namespace rummage
