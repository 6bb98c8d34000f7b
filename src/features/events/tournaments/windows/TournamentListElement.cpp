/*
 * Fills one leaderboard row from a player and shows the prize of that rank in a tooltip on
 * request. Show keeps the tournament, the player and the visible area, because the later tap and
 * the per-frame check still need them. As a row can be given to another player, each call sets
 * every part anew, including those it hides.
 */
#include "features/events/tournaments/windows/TournamentListElement.h"

#include "app/strings/StringManager.h"
#include "backend/server/ServerManager.h"
#include "economy/rewards/TooltipRewards.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/values/Checked.h"
#include "social/avatars/PlayerAvatarElement.h"

namespace rummage {
namespace {

// Indexed by rank: 0, 1 and 2 have a medal, and from 3 on the plain background is used.
constexpr std::string_view MEDALS[] = {"RankBackgroundFirst", "RankBackgroundSecond", "RankBackgroundThird"};

} // namespace

void TournamentListElement::OnCreate()
{
    m_rewardContainer = Bind<RectTransform>("RewardContainer");
    m_toast = Bind<TooltipRewards>("Toast");
    Bind<Button>("RewardContainer")->OnClick.Subscribe(this, &TournamentListElement::ShowRewards);
    Bind<Button>("BackgroundPlayer")->OnClick.Subscribe(this, [this] { OnUserClicked.Raise(); });
}

void TournamentListElement::Show(
    const TournamentManager& tournament, const TournamentPlayer& player, RectTransform& visibleArea)
{
    m_tournament = tournament;
    m_player = player;
    m_visibleArea = visibleArea;
    // The tooltip may still show the prize of the player who had this row before.
    m_toast->Stop();

    Bind("Background")->setActive(!player.isUser);
    Bind("BackgroundPlayer")->setActive(player.isUser);
    Bind("RankBackground")->setActive(player.rank >= Count(MEDALS));
    for (int rank = 0; rank < Count(MEDALS); ++rank)
        Bind(MEDALS[rank])->setActive(player.rank == rank);

    const bool hasName = !ServerManager::IsNullEmptyOrNullText(player.name);
    // A player without a usable name is shown under the localized text instead of a blank.
    Bind<Text>("NameText")->setText(hasName ? player.name : StringManager::GetString("tournamentYou"));
    Bind<Text>("RankText")->setText(std::to_string(player.rank + 1));
    Bind<Text>("ScoreText")->setText(std::to_string(player.score));
    const AvatarManager& avatars = AvatarManager::instance();
    // The user's picture comes from the avatar manager's current state, not from the avatar id in
    // the standings.
    Bind<PlayerAvatarElement>("PlayerAvatar")
        ->Init(player.isUser ? avatars.GetPlayerPictureInfo() : avatars.GetProfilePictureInfo(player.avatarId));

    // Null means that the rank has no prize, which hides the container. Otherwise only the icon
    // whose object name equals the prize's partsName stays on.
    const RankReward* prize = tournament.GetRankReward(player.rank);
    m_rewardContainer->setActive(prize != nullptr);
    for (Object* icon : m_rewardContainer->object().children())
        icon->setActive(prize && icon->name() == prize->partsName);
}

void TournamentListElement::ShowRewards()
{
    // The reward is looked up at the tap, from the rank stored by the last Show.
    m_toast->Init(m_tournament->GetReward(m_player.rank));
    m_toast->Animate();
}

void TournamentListElement::Update()
{
    if (!m_toast->isPlaying())
        return;
    const Rect icon = m_rewardContainer->worldRect();
    const Rect area = m_visibleArea->worldRect();
    // Both corners must lie inside, so a partly covered icon is enough to close it: with a view
    // from 0 to 500, an icon from 480 to 520 does.
    if (!area.Contains(icon.min) || !area.Contains(icon.max))
        m_toast->Stop();
}

} // namespace rummage
