// The push messages: the links that they open, and the gift that one may hold.
#pragma once

namespace rummage {

class Scene;

void InstallPush(Scene& scene);

} // namespace rummage
