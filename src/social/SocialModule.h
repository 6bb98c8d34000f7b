#pragma once

namespace rummage {

class Scene;

/// Adds avatars, nicknames and badges.
void InstallSocial(Scene& scene);

} // namespace rummage
