// The picture event: its manager, its items in levels, its counters, its home button, popups and screen.
#pragma once

namespace rummage {

class Scene;

void InstallPictureEvent(Scene& scene);

} // namespace rummage
