#include "social/SocialModule.h"

#include "engine/scene/Scene.h"

namespace rummage {

void InstallSocial(Scene&) { }

} // namespace rummage
