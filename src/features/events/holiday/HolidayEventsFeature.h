// The two holiday events, which lean on each other: the collection that all players fill together (community/) and
// the challenge of ten steps (challenge/). The challenge names the collection's item on its boards, and each event's
// screen opens the other's.
#pragma once

namespace rummage {

class Scene;

void InstallHolidayEvents(Scene& scene);

} // namespace rummage
