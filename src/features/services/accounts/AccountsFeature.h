// The windows of the player's account: linking it for cloud save, unlinking it and deleting it.
#pragma once

namespace rummage {

class Scene;

void InstallAccounts(Scene& scene);

} // namespace rummage
