// The season pass's and the level pass's place in the level, the economy and the server's app-open reply.
#pragma once

namespace rummage {

class Scene;

void InstallPasses(Scene& scene);

} // namespace rummage
