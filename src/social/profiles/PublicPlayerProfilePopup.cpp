/*
 * Fills the popup from one PublicPlayerProfile. OnShow stores the record and settles whether it is
 * the player's own, which ShowPlayer needs to choose between the server's data and the local data;
 * ShowTeam and ShowBadges use the record alone. Each showing sets the texts anew and rebuilds the
 * badges, so nothing of the player shown before remains.
 */
#include "social/profiles/PublicPlayerProfilePopup.h"

#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "backend/server/ServerManager.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "social/SeasonPassGoldenText.h"
#include "social/SocialHooks.h"
#include "social/TeamBadgeElement.h"
#include "social/avatars/AvatarManager.h"
#include "social/avatars/PlayerAvatarElement.h"
#include "social/profiles/PublicPlayerProfileManager.h"

namespace rummage {

void PublicPlayerProfilePopup::OnShow(const Params& params)
{
    // Without the parameter the record of the last showing is used again.
    if (params.Has("profile"))
        m_profile = params.Get<PublicPlayerProfile>("profile");
    m_isOwn = PublicPlayerProfileManager::IsOwn(m_profile.userLightId);
    ShowPlayer();
    ShowTeam();
    ShowBadges();
}

// Picture, name and golden look come from local data on the player's own profile, and the rest
// from the record in both cases.
void PublicPlayerProfilePopup::ShowPlayer()
{
    const AvatarManager& avatars = AvatarManager::instance();
    const std::string& ownName = Profile::instance().server().nickname;
    // The player's own picture, name and pass may have changed since the server answered.
    Bind<PlayerAvatarElement>("PlayerAvatar")
        ->Init(m_isOwn ? avatars.GetPlayerPictureInfo()
                       : avatars.GetProfilePictureInfo(m_profile.avatarId, m_profile.frameId, m_profile.avatarUrl));
    // An own nickname that is not set yet falls back to the one the server sent.
    const std::string name = m_isOwn && !ServerManager::IsNullEmptyOrNullText(ownName) ? ownName : m_profile.nickname;
    const bool isGolden = m_isOwn ? SeasonPassGoldenText::IsLocalPlayerGolden() : m_profile.hasPremiumPass;
    SeasonPassGoldenText::Dress(*Bind<Text>("NameText"), name, isGolden);
    Bind<Text>("LevelText")->setText(StringManager::FormatString("publicProfileLevel", m_profile.level));
    Bind<Text>("MedalsText")->setText(std::to_string(m_profile.trophies));
    Bind<Text>("LivesSentText")->setText(std::to_string(m_profile.helpSent));
    Bind<Text>("LivesReceivedText")->setText(std::to_string(m_profile.helpReceived));
    Bind<Text>("FirstTryWinsText")->setText(std::to_string(m_profile.firstTimeWins));
    // Without a date the text is emptied, so that no earlier player's date stays.
    Bind<Text>("MemberSinceText")
        ->setText(m_profile.memberSince
                ? StringManager::FormatString("publicProfileMemberSince", m_profile.memberSince->ToString("dd/MM/yyyy"))
                : "");
    Bind("EditButton")->setActive(m_isOwn);
}

// The badge is initialised even without a team, when it is hidden, and the name then gives way to
// a fixed text.
void PublicPlayerProfilePopup::ShowTeam()
{
    const bool hasTeam = !m_profile.teamName.empty();
    Bind("TeamBadge")->setActive(hasTeam);
    Bind<TeamBadgeElement>("TeamBadge")->Init(m_profile.teamBadge, 1);
    Bind<Text>("TeamNameText")->setText(hasTeam ? m_profile.teamName : StringManager::GetString("publicProfileNoTeam"));
}

// Tiles of the last showing go first, as the new ones would otherwise be added to them.
void PublicPlayerProfilePopup::ShowBadges()
{
    Object& grid = *Bind("BadgesGrid");
    for (Object* old : grid.children())
        old->Destroy();
    int shown = 0;
    for (const auto& [key, tiers] : m_profile.badges) {
        // The picture comes from a hook, as this popup knows no badge by itself. An empty hook or
        // an empty answer skips the badge.
        const std::string picture = SocialHooks::badgePicture.isFilled() ? SocialHooks::badgePicture(key, tiers) : "";
        if (picture.empty())
            continue;
        const Ref<Object> badge = Templates::Instantiate("PublicProfileBadge", grid);
        badge->Find("Picture")->Get<Image>()->setPicture(picture);
        badge->Find("TierText")->Get<Text>()->setText(std::to_string(tiers));
        ++shown;
    }
    // Counts the tiles made and not the record's badges: with two badges that both lack a picture,
    // the text still appears.
    Bind("NoBadgesText")->setActive(shown == 0);
}

void PublicPlayerProfilePopup::OnButtonClicked(const std::string& name)
{
    if (name == "EditButton")
        PopupManager::instance().Show("profileEditPopup");
    else if (name == "CloseButton")
        Close(true);
}

} // namespace rummage
