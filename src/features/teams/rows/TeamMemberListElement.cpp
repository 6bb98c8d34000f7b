/*
 * Fills one member row from a team record and runs its small action menu. UpdateTabDetails stores
 * the record and the blocked state, then RefreshElement repaints every part and leaves the menu
 * closed, so a row can be pointed at another member at any time. Three flags, for owning the team,
 * being in it and having blocked the member, decide in RefreshButtons which actions are offered.
 * Taps arrive by button name in OnButtonClicked, and Update closes an open menu once the row
 * leaves the list's view. OnCreate has to run before any of this, since it binds the parts that
 * the rest uses.
 */
#include "features/teams/rows/TeamMemberListElement.h"

#include "app/windows/PopupManager.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/teams/TeamsManager.h"
#include "features/teams/rows/ActionMenu.h"
#include "features/teams/rows/TeamRow.h"
#include "social/SeasonPassGoldenText.h"
#include "social/avatars/PlayerAvatarElement.h"
#include "social/profiles/PublicPlayerProfileManager.h"

namespace rummage {

Ref<TeamMemberListElement> TeamMemberListElement::Create(Object& parent, const TeamMemberEntry& member, Shown shown,
    RectTransform& visibleBoundary, float scale, Callback<TeamMemberListElement&> onMenuOpened)
{
    const Ref<TeamMemberListElement> row = CreateRow<TeamMemberListElement>(parent, scale);
    row->m_visibleBoundary = &visibleBoundary;
    row->m_memberButtonCB = std::move(onMenuOpened);
    row->UpdateTabDetails(member, shown);
    return row;
}

void TeamMemberListElement::OnCreate()
{
    m_memberNameText = Bind<Text>("MemberNameText");
    // A nickname is free text, so markup typed into it has to show as plain characters.
    m_memberNameText->setRichText(false);
    // Read once, before FitName first narrows the box. Read later, it would take an already
    // shortened width as the maximum, and long names would stay cut.
    m_nameMaxWidth = m_memberNameText->rectTransform().size().x;
    m_playerAvatar = Bind<PlayerAvatarElement>("PlayerAvatar");
    m_playerAvatar->Init(AvatarManager::instance().GetProfilePictureInfo(1, 1));
    m_actionOptions = Bind("ActionOptions");
    // All buttons share one handler and are told apart by their object's name, so a button renamed
    // in the template no longer reaches its branch in OnButtonClicked.
    for (Button* button : object().GetAllInChildren<Button>())
        button->OnClick.Subscribe(this, [this, button] { OnButtonClicked(button->name()); });
    if (Button* avatar = m_playerAvatar->object().Get<Button>())
        avatar->setInteractable(false);
}

void TeamMemberListElement::FitName()
{
    RectTransform& box = m_memberNameText->rectTransform();
    // With a template width of 200, a name that needs 120 gets a box of 120 and one that needs 260
    // gets 200. The text must be set first, since the preferred width is measured from it.
    box.setSize({std::min(m_memberNameText->preferredWidth(), m_nameMaxWidth), box.size().y});
}

bool TeamMemberListElement::IsInMyTeam() const
{
    // Compares the team whose details are loaded with the player's own. The member's record plays
    // no part, so the answer is the same for all rows of a list.
    return TeamsManager::instance().currTeamDetails().team_id == TeamsManager::teamId();
}

void TeamMemberListElement::UpdateTabDetails(const TeamMemberEntry& member, Shown shown)
{
    m_memberDetails = member;
    m_doIOwnTheTeam = shown.doIOwnTheTeam;
    // Outside the player's own team a member counts as not blocked, whatever the block list says.
    // This is set before RefreshElement, which ends in RefreshButtons and reads it there.
    m_isBlocked = IsInMyTeam() && TeamsManager::IsUserBlocked(member.uid);
    RefreshElement(shown);
}

void TeamMemberListElement::RefreshElement(Shown shown)
{
    m_itsMyTeam = IsInMyTeam();
    const bool isMe = m_itsMyTeam && m_memberDetails.uid == TeamsManager::userLightId();
    Bind("Background")->setActive(!isMe);
    Bind("BackgroundMe")->setActive(isMe);

    m_memberNameText->setText(m_memberDetails.nick);
    // The player's own row takes its golden look from the local state, so it does not depend on
    // the season pass flag in the team's record.
    SeasonPassGoldenText::Dress(
        *m_memberNameText, isMe ? SeasonPassGoldenText::IsLocalPlayerGolden() : m_memberDetails.season_pass);
    FitName();
    Bind<Text>("HelpsAmountText")->setText(std::to_string(m_memberDetails.helps));
    Bind<Text>("WinsCountText")->setText(std::to_string(m_memberDetails.user_current_weekly_levels));
    // Levels are stored from 0 and shown from 1: a stored 41 reads 42. Widening to 64 bits before
    // the addition keeps the largest 32-bit level from overflowing.
    Bind<Text>("LevelsCountText")->setText(std::to_string(int64_t{m_memberDetails.lvl} + 1));
    m_playerAvatar->ChangeProfilePicture(AvatarManager::instance().GetProfilePictureInfo(
        m_memberDetails.avatar, m_memberDetails.frame, m_memberDetails.avatar_url));

    for (const char* part : {"HelpsText", "HelpsAmountText", "HelpsAmount"})
        Bind(part)->setActive(shown.isFromTeamsPanel);
    // Each refresh goes back to the level, so a list that shows weekly wins has to call
    // SetShowWins(true) again after every UpdateTabDetails.
    SetShowWins(false);
    Bind("LeaderSign")->setActive(shown.isTeamOwner);
    Bind("Rank1")->setActive(shown.visualRank == 1);
    Bind("Rank2")->setActive(shown.visualRank == 2);
    Bind("Rank3")->setActive(shown.visualRank == 3);
    // The first three ranks have marks of their own and later ones share a numbered mark: rank 2
    // turns on Rank2 alone, rank 7 turns on RankRest and writes 7 into it.
    Bind("RankRest")->setActive(shown.visualRank > 3);
    if (shown.visualRank > 3)
        Bind<Text>("RankRest/RankText")->setText(std::to_string(shown.visualRank));
    RefreshButtons();
    // A menu left open for the previous member must not carry over to the new one.
    HideActionOptions();
}

// The owner gets the kick button for a blocked member too, and never the unblock button. Another
// member of the same team gets block or unblock, whichever applies. In a team that is not the
// player's, m_isBlocked is false and m_itsMyTeam is false, so neither button shows.
void TeamMemberListElement::RefreshButtons()
{
    Bind("BlockedSign")->setActive(m_isBlocked);
    Bind("UnblockButton")->setActive(!m_doIOwnTheTeam && m_isBlocked);
    Bind("BlockOrKickButton")->setActive(m_itsMyTeam && (m_doIOwnTheTeam || !m_isBlocked));
    Bind("ViewProfileButton")->setActive(m_memberDetails.uid != TeamsManager::userLightId());
    Bind("BlockText")->setActive(!m_doIOwnTheTeam);
    Bind("KickText")->setActive(m_doIOwnTheTeam);
}

void TeamMemberListElement::SetShowWins(bool showWins)
{
    for (const char* part : {"WinsText", "WinsCountText", "WinsCount"})
        Bind(part)->setActive(showWins);
    for (const char* part : {"LevelsText", "LevelsCountText", "LevelsCount"})
        Bind(part)->setActive(!showWins);
}

void TeamMemberListElement::HideActionOptions()
{
    m_actionOptions->setActive(false);
}

bool TeamMemberListElement::isMenuOpen() const
{
    return m_actionOptions->isActive();
}

void TeamMemberListElement::ToggleMenu()
{
    m_actionOptions->setActive(!m_actionOptions->isActive());
}

void TeamMemberListElement::OnButtonClicked(const std::string& name)
{
    if (name == "MemberButton") {
        // The player's own row has no menu.
        if (m_memberDetails.uid == TeamsManager::userLightId())
            return;
        ToggleMenu();
        // Only an opening is reported; a tap that closes the menu is not.
        if (isMenuOpen())
            m_memberButtonCB(*this);
    } else if (name == "ViewProfileButton") {
        HideActionOptions();
        PublicPlayerProfileManager::instance().GetPlayerProfile(m_memberDetails.uid);
    } else if (name == "UnblockButton") {
        TeamsManager::UnblockUser(m_memberDetails.uid);
        // The row changes at once, without waiting for an answer: the flag flips first because
        // RefreshButtons reads it to swap the unblock button for the block button.
        m_isBlocked = false;
        ToggleMenu();
        RefreshButtons();
    } else if (name == "BlockOrKickButton" && m_doIOwnTheTeam) {
        // The row itself sends no kick; it hands the uid and nickname to the popup. A cancelled
        // popup leaves the row as it is, any other close removes it from the list.
        PopupManager::instance().Show("teamsSureKickMember",
            {this,
                [this](bool canceled) {
                    if (!canceled)
                        object().Destroy();
                }},
            {{"uid", m_memberDetails.uid}, {"nickname", m_memberDetails.nick}});
    } else if (name == "BlockOrKickButton") {
        TeamsManager::BlockUser(m_memberDetails.uid);
        m_isBlocked = true;
        ToggleMenu();
        RefreshButtons();
    }
}

void TeamMemberListElement::Update()
{
    // The open menu is tested first, so rows with a closed menu skip the lookup and the view test
    // in each frame.
    if (isMenuOpen() && m_visibleBoundary
        && !ActionMenu::IsInView(*Bind<RectTransform>("Background"), *m_visibleBoundary))
        HideActionOptions();
}

} // namespace rummage
