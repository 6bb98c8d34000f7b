/*
 * Connects the social features to a scene by registering their components, adding the avatar and
 * public profile managers, and filling the economy's hook for frame pictures.
 */
#include "social/SocialModule.h"

#include "economy/EconomyHooks.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "social/NicknamePopup.h"
#include "social/SeasonPassGoldenText.h"
#include "social/TeamBadgeElement.h"
#include "social/avatars/AvatarFrameRewardOverlay.h"
#include "social/avatars/AvatarManager.h"
#include "social/avatars/PlayerAvatarElement.h"
#include "social/avatars/PublicPlayerProfileEditPopup.h"
#include "social/profiles/PublicPlayerProfileManager.h"
#include "social/profiles/PublicPlayerProfilePopup.h"

namespace rummage {

void InstallSocial(Scene& scene)
{
    Components::Register<AvatarFrameRewardOverlay, NicknamePopup, PlayerAvatarElement, PublicPlayerProfileEditPopup,
        PublicPlayerProfilePopup, SeasonPassGoldenText, TeamBadgeElement>();
    auto& avatars = scene.AddManager<AvatarManager>();
    scene.AddManager<PublicPlayerProfileManager>();
    // The hook holds a reference to the manager, so it may be called only while that manager
    // lives. A frame id that the catalogue lacks gives the first frame's picture.
    EconomyHooks::framePicture.Fill([&avatars](int frameId) { return avatars.GetFrameInfoById(frameId).framePath; });
}

} // namespace rummage
