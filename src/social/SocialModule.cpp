#include "social/SocialModule.h"

#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "social/TeamBadgeElement.h"
#include "social/avatars/AvatarManager.h"
#include "social/avatars/PlayerAvatarElement.h"

namespace rummage {

void InstallSocial(Scene& scene)
{
    Components::Register<PlayerAvatarElement, TeamBadgeElement>();
    scene.AddManager<AvatarManager>();
}

} // namespace rummage
