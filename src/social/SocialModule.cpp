#include "social/SocialModule.h"

#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "social/NicknamePopup.h"
#include "social/TeamBadgeElement.h"
#include "social/avatars/AvatarManager.h"
#include "social/avatars/PlayerAvatarElement.h"
#include "social/avatars/PublicPlayerProfileEditPopup.h"

namespace rummage {

void InstallSocial(Scene& scene)
{
    Components::Register<NicknamePopup, PlayerAvatarElement, PublicPlayerProfileEditPopup, TeamBadgeElement>();
    scene.AddManager<AvatarManager>();
}

} // namespace rummage
