/*
 * Fills one row of a board and turns taps on it into events or a prize tooltip. Show keeps a copy
 * of the player, which the picture, the tap on another's row and the tooltip read later. Because a
 * row is filled again for other players, Show sets every part on or off and leaves nothing over
 * from the last one. Update watches an open tooltip while the list scrolls.
 */
#include "features/events/common/StandingsListElement.h"

#include "app/strings/StringManager.h"
#include "backend/server/ServerManager.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/TooltipRewards.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/values/Checked.h"
#include "social/SeasonPassGoldenText.h"
#include "social/TeamBadgeElement.h"
#include "social/avatars/AvatarManager.h"
#include "social/avatars/PlayerAvatarElement.h"

namespace rummage {
namespace {

// Indexed by rank, which counts from 0, so the order matters.
constexpr std::string_view MEDALS[] = {"RankBackgroundFirst", "RankBackgroundSecond", "RankBackgroundThird"};

} // namespace

void StandingsListElement::OnCreate()
{
    m_rewardContainer = Bind<RectTransform>("RewardContainer");
    m_toast = Bind<TooltipRewards>("Toast");
    Bind<Button>("RewardContainer")->OnClick.Subscribe(this, &StandingsListElement::ShowRewards);
    // Carries no row, since the board knows which one is the user's.
    Bind<Button>("BackgroundPlayer")->OnClick.Subscribe(this, [this] { OnUserClicked.Raise(); });
    // Reads m_player at the time of the tap, so a reused row reports the player it shows now.
    Bind<Button>("Background")->OnClick.Subscribe(this, [this] { OnOtherClicked.Raise(m_player); });
    setOthersClickable(false);
}

void StandingsListElement::setOthersClickable(bool clickable)
{
    Bind<Button>("Background")->setInteractable(clickable);
}

void StandingsListElement::Show(const StandingsRow& player, RectTransform& visibleArea)
{
    // Must come before ShowPicture, which takes the player from this field.
    m_player = player;
    m_visibleArea = visibleArea;
    // A tooltip still open from the row's last use would spell out another place's prize.
    m_toast->Stop();

    Bind("Background")->setActive(!player.isUser);
    Bind("BackgroundPlayer")->setActive(player.isUser);
    // Ranks 0 to 2 light their own medal; rank 3 is the first on the plain background and reads
    // "4".
    Bind("RankBackground")->setActive(player.rank >= Count(MEDALS));
    for (int rank = 0; rank < Count(MEDALS); ++rank)
        Bind(MEDALS[rank])->setActive(player.rank == rank);

    const bool hasName = !ServerManager::IsNullEmptyOrNullText(player.name);
    SeasonPassGoldenText::Dress(*Bind<Text>("NameText"),
        hasName ? player.name : StringManager::GetString("tournamentYou"),
        player.isUser ? SeasonPassGoldenText::IsLocalPlayerGolden() : player.isGolden);
    Bind<Text>("RankText")->setText(std::to_string(player.rank + 1));
    Bind<Text>("ScoreText")->setText(std::to_string(player.score));
    ShowPicture();

    const bool hasPrize = !player.prizeTable.empty();
    m_rewardContainer->setActive(hasPrize || player.keepsPrizeContainer);
    // Lights the one picture named by prizePart. A container kept for a place without a prize
    // stays active with its pictures off.
    for (Object* icon : m_rewardContainer->object().children())
        icon->setActive(hasPrize && icon->name() == player.prizePart);
}

void StandingsListElement::ShowPicture()
{
    // Badges count from 1, so 0 marks a player's row.
    const bool isTeam = m_player.teamBadge > 0;
    Bind("PlayerAvatar")->setActive(!isTeam);
    Bind("TeamBadge")->setActive(isTeam);
    if (isTeam)
        return Bind<TeamBadgeElement>("TeamBadge")->Init(m_player.teamBadge, m_player.teamLeague);
    const AvatarManager& avatars = AvatarManager::instance();
    Bind<PlayerAvatarElement>("PlayerAvatar")
        ->Init(m_player.isUser ? avatars.GetPlayerPictureInfo()
                               : avatars.GetProfilePictureInfo(m_player.avatarId, m_player.frameId));
}

void StandingsListElement::ShowRewards()
{
    m_toast->Init(RewardManager::instance().GetRewards(m_player.prizeTable));
    m_toast->Animate();
}

void StandingsListElement::Update()
{
    // The rectangles are worked out only while a tooltip plays, as this runs for each row on each
    // update.
    if (!m_toast->isPlaying())
        return;
    const Rect icon = m_rewardContainer->worldRect();
    const Rect area = m_visibleArea->worldRect();
    // With both opposite corners inside, the whole icon is inside. The tooltip therefore closes as
    // soon as part of the icon passes the edge.
    if (!area.Contains(icon.min) || !area.Contains(icon.max))
        m_toast->Stop();
}

} // namespace rummage
