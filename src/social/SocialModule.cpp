#include "social/SocialModule.h"

#include "economy/EconomyHooks.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "social/NicknamePopup.h"
#include "social/SeasonPassGoldenText.h"
#include "social/TeamBadgeElement.h"
#include "social/avatars/AvatarManager.h"
#include "social/avatars/PlayerAvatarElement.h"
#include "social/avatars/PublicPlayerProfileEditPopup.h"

namespace rummage {

void InstallSocial(Scene& scene)
{
    Components::Register<NicknamePopup, PlayerAvatarElement, PublicPlayerProfileEditPopup, SeasonPassGoldenText,
        TeamBadgeElement>();
    auto& avatars = scene.AddManager<AvatarManager>();
    EconomyHooks::framePicture.Fill([&avatars](int frameId) { return avatars.GetFrameInfoById(frameId).framePath; });
}

} // namespace rummage
