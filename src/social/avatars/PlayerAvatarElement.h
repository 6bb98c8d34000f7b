// A player's round picture in its frame: the piece <PlayerAvatar size="120"/>, at any size.
// With self="true" it shows the player's own and follows their changes, with no code.
//
//     Bind<PlayerAvatarElement>("PlayerAvatar")->Init(AvatarManager::instance().GetProfilePictureInfo(bot.avatarId));
#pragma once

#include "engine/scene/Component.h"
#include "social/avatars/AvatarManager.h"

namespace rummage {

class PlayerAvatarElement : public Component {
public:
    /// With `isSelfAvatar` it follows the player's later changes of avatar and frame.
    void Init(const AvatarManager::ProfilePictureInfo& picture, bool isSelfAvatar = false);
    void ChangeProfilePicture(const AvatarManager::ProfilePictureInfo& picture);

    void SetAvatarVisible(bool visible);
    void SetFrameVisible(bool visible);

private:
    void ReadProperties(Properties& properties) override;
    void OnCreate() override;
    void FollowPlayer();

    bool m_isSelfAvatar = false;
};

} // namespace rummage
