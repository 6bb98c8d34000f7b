/*
 * Draws an avatar in three layers, a backdrop, a picture and a frame, all from one
 * ProfilePictureInfo. An element marked as the player's own asks AvatarManager for the picture
 * again when the account reports a change; the others keep what they were last given.
 */
#include "social/avatars/PlayerAvatarElement.h"

#include "engine/graphics/Image.h"
#include "engine/graphics/Surface.h"
#include "engine/templates/Properties.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"

namespace rummage {

void PlayerAvatarElement::ReadProperties(Properties& properties)
{
    properties.Read("self", m_isSelfAvatar);
}

void PlayerAvatarElement::OnCreate()
{
    ProfileServer& account = Profile::instance().server();
    // Subscribed whether or not the element is the player's own, because Init can set the flag
    // later; FollowPlayer tests it at each event. The id that arrives is ignored, and the whole
    // picture is fetched anew.
    account.OnAvatarChanged.Subscribe(this, [this](int) { FollowPlayer(); });
    account.OnFrameChanged.Subscribe(this, [this](int) { FollowPlayer(); });
    FollowPlayer();
}

void PlayerAvatarElement::FollowPlayer()
{
    if (m_isSelfAvatar)
        ChangeProfilePicture(AvatarManager::instance().GetPlayerPictureInfo());
}

void PlayerAvatarElement::Init(const AvatarManager::ProfilePictureInfo& picture, bool isSelfAvatar)
{
    // Set on each call, so an Init without the flag stops an element from following the player.
    m_isSelfAvatar = isSelfAvatar;
    ChangeProfilePicture(picture);
}

void PlayerAvatarElement::ChangeProfilePicture(const AvatarManager::ProfilePictureInfo& picture)
{
    Bind<Surface>("AvatarBackdrop")->setColors(picture.avatar.backdrop);
    Bind<Image>("AvatarImage")->setPicture(picture.avatar.avatarPath);
    Bind<Image>("FrameImage")->setPicture(picture.frame.framePath);
}

void PlayerAvatarElement::SetAvatarVisible(bool visible)
{
    Bind("AvatarBackdrop")->setActive(visible);
}

void PlayerAvatarElement::SetFrameVisible(bool visible)
{
    Bind("FrameImage")->setActive(visible);
}

} // namespace rummage
