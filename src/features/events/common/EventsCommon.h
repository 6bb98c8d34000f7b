// What timed events share: weekly windows, seeded bots, standings and their board, the countdown, the bases of their
// windows. "Adding an event" in ARCHITECTURE.md says how they fit together.
#pragma once

namespace rummage {

class Scene;

void InstallEventsCommon(Scene& scene);

} // namespace rummage
