/*
 * Draws the team's keys, the members' ranking and the mission cards, then counts the amounts up
 * from what the player last saw and pays what is due. A refresh draws everything at progress 0;
 * arrival starts the count, which each update redraws until progress reaches 1. Then rewards are
 * paid one after another, and only when none is left are the amounts recorded as shown and the
 * screen made idle. Drawing and paying both read the chest manager and the missions manager
 * afresh, so the screen keeps little beyond its starting keys and the count's time.
 */
#include "features/teamchest/TeamChestScreen.h"

#include "app/TimeScalerManager.h"
#include "economy/rewards/RewardManager.h"
#include "engine/graphics/Surface.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/values/Checked.h"
#include "features/events/common/Countdown.h"
#include "features/teamchest/MissionsManager.h"
#include "features/teamchest/TeamChestManager.h"
#include "features/teamchest/TeamChestMissionWays.h"
#include "features/teams/TeamsManager.h"
#include "profile/social/ProfileTeams.h"
#include "social/SeasonPassGoldenText.h"
#include "social/avatars/AvatarManager.h"
#include "social/avatars/PlayerAvatarElement.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

TeamChestManager& chest()
{
    return TeamChestManager::instance();
}

float Fraction(int value, int total)
{
    // A total of zero or less gives an empty bar instead of a division by zero.
    return total <= 0 ? 0.f : std::clamp(static_cast<float>(value) / static_cast<float>(total), 0.f, 1.f);
}

std::string CardName(int slot)
{
    return fmt::format("MissionCard0{}", slot + 1);
}

int Between(int from, int to, float progress)
{
    // The difference is taken in 64 bits, so that distant ints can't overflow it. Fractions are
    // cut off: from 10 to 15 at 0.5 gives 10 + 2 = 12. Progress is clamped, so a last frame that
    // overshoots 1 still lands exactly on the end value.
    const double span = static_cast<double>(int64_t{to} - from);
    return ClampToInt(from + TruncateToLong(span * std::clamp(progress, 0.f, 1.f)));
}

} // namespace

void TeamChestScreen::Show(const Params& params)
{
    m_needToCloseOnFinish = params.Get<bool>("needToCloseOnFinish");
    EventScreen::Show(params);
}

void TeamChestScreen::OnInit()
{
    EventScreen::OnInit();
    Bind<Countdown>("TimerText")
        ->Follow([] { return std::optional(chest().timeRemaining()); }, [this] { m_hasRunOut = true; });
}

bool& TeamChestScreen::showedTutorial()
{
    // A reference into the saved teams entry, so a write through it changes the profile itself.
    return TeamChestManager::saved().showedTeamChestTutorial;
}

void TeamChestScreen::RefreshVisual()
{
    const TeamChestResponse* shown = chest().chestToShow();
    // The saved count may be higher than this chest's keys, say 40 from an earlier chest against
    // 12 now. The smaller one is taken, so the bar starts at 12 and never counts down.
    m_fromKeys = shown ? std::min(TeamChestManager::saved().lastKeysCollected, shown->chest_collected) : 0;
    Bind("EndedText")->setActive(chest().status() == TeamChestEventStatus::COLLECTABLE);
    Bind("CountdownPill")->setActive(chest().IsTeamChestActive());
    if (shown) {
        for (int number = 1; number <= TeamChestManager::CHESTS; ++number) {
            Bind<Text>(fmt::format("Chests/Chest0{}/ThresholdText", number))
                ->setText(std::to_string(TeamChestManager::ChestThreshold(*shown, number)));
        }
        RefreshMembers(*shown);
    }
    ShowKeys(0);
    ShowMissions(0);
}

void TeamChestScreen::RefreshMembers(const TeamChestResponse& shown)
{
    Object& list = *Bind("Members/Content");
    // The old rows go first, or a second refresh would list each member twice.
    list.DestroyChildren();
    int rank = 0;
    for (const TeamChestMember& member : shown.MembersByKeys()) {
        const Ref<Object> row = Templates::Instantiate("TeamChestMemberRow", list);
        // The rank is the row's number in the sorted list, which is how RankOf counts too, so
        // members with equal keys get successive ranks.
        row->Find("RankText")->Get<Text>()->setText(std::to_string(++rank));
        SeasonPassGoldenText::Dress(*row->Find("NameText")->Get<Text>(), member.nick, member.season_pass);
        row->Find("KeysText")->Get<Text>()->setText(std::to_string(member.keys));
        const bool isMe = member.user_light_id == TeamsManager::userLightId();
        row->Find("Me")->setActive(isMe);
        row->Find("PlayerAvatar")
            ->Get<PlayerAvatarElement>()
            ->Init(AvatarManager::instance().GetProfilePictureInfo(member.avatar, member.frame), isMe);
    }
}

void TeamChestScreen::ShowKeys(float progress)
{
    const TeamChestResponse* shown = chest().chestToShow();
    const int goal = shown ? shown->chest_goal : 0;
    const int keys = shown ? Between(m_fromKeys, shown->chest_collected, progress) : 0;
    Bind<Surface>("KeysBar/Fill")->setFillAmount(Fraction(keys, goal));
    Bind<Text>("KeysBar/Label")->setText(fmt::format("{}/{}", keys, goal));
    for (int number = 1; number <= TeamChestManager::CHESTS; ++number) {
        // The chests light up as the counted keys pass their thresholds, not all at the start.
        // Without a goal none counts as reached, whatever its threshold comes to.
        const bool reached = shown && keys >= TeamChestManager::ChestThreshold(*shown, number) && goal > 0;
        Bind(fmt::format("Chests/Chest0{}/Reached", number))->setActive(reached);
    }
}

void TeamChestScreen::ShowMissions(float progress)
{
    const MissionsManager& missions = MissionsManager::instance();
    const ProfileMissions& board = missions.board();
    for (int slot = 0; slot < MissionsManager::SLOTS; ++slot) {
        Object& card = *Bind("Missions/" + CardName(slot));
        // Set before the empty slot is skipped, so that its card is hidden and doesn't keep an
        // earlier mission on view.
        card.setActive(!missions.isEmpty(slot) && chest().IsTeamChestActive());
        if (missions.isEmpty(slot))
            continue;
        const Mission& mission = missions.mission(slot);
        // Counts from the progress last shown to the present one, capped at the mission's amount.
        // With 3 shown before, 12 now and an amount of 10, the card reads 7 halfway and 10 at the
        // end, not 12.
        const int done
            = std::min(Between(board.lastAmountProgress[slot], missions.progress(slot), progress), mission.amount);
        card.Find("TitleText")->Get<Text>()->setText(missions.TitleOf(slot));
        card.Find("ProgressBar/Fill")->Get<Surface>()->setFillAmount(Fraction(done, mission.amount));
        card.Find("ProgressBar/Label")->Get<Text>()->setText(fmt::format("{}/{}", done, mission.amount));
        card.Find("KeysText")->Get<Text>()->setText(fmt::format("+{}", mission.keysReward));
        card.Find("Done")->setActive(done >= mission.amount);
        // A card that leads somewhere is a button; one that is only a view takes no press, and a tap passes it by.
        const bool leads = done < mission.amount && WayOf(slot);
        card.Find("Lip")->setActive(leads);
        card.Find("GoBadge")->setActive(leads);
        card.Get<Button>()->setComponentEnabled(leads);
    }
}

const TeamChestMissionWays::Way* TeamChestScreen::WayOf(int slot) const
{
    // The real progress decides here, not the amount being counted up on the card, so a finished
    // mission leads nowhere even while its bar is still filling.
    const MissionsManager& missions = MissionsManager::instance();
    // A finished mission asks for nothing more, and its card no longer leads to its feature.
    if (missions.isEmpty(slot) || missions.DidFinishedMission(slot) || !chest().IsTeamChestActive())
        return nullptr;
    const TeamChestMissionWays::Way* way = TeamChestMissionWays::For(missions.mission(slot).type);
    // A way that exists but whose control leads nowhere at the moment counts as none, so callers
    // need only test for null.
    return way && way->isOpen() ? way : nullptr;
}

void TeamChestScreen::OnEventButtonClicked(const std::string& name)
{
    for (int slot = 0; slot < MissionsManager::SLOTS; ++slot) {
        if (name != CardName(slot))
            continue;
        // The way is looked up again at the tap, since the feature may have ended while the card
        // still looked like a button.
        if (const TeamChestMissionWays::Way* way = WayOf(slot))
            return FadeOutHome(way->homeParams());
        // Its feature has stopped since the cards were drawn: they are drawn again, and this one as a view.
        ShowMissions(1);
    }
}

void TeamChestScreen::OnArrived()
{
    m_isCounting = true;
    m_countTime = 0;
    // Paired with the call in Update that ends the sequence once the count is done.
    TimeScalerManager::instance().OnSpeedupSequenceStarted();
}

void TeamChestScreen::Update()
{
    EventScreen::Update();
    if (!m_isCounting)
        return;
    m_countTime += Time::deltaTime();
    const float progress = m_countTime / COUNT_UP_SECONDS;
    ShowKeys(progress);
    ShowMissions(progress);
    if (progress < 1)
        return;
    // Cleared before the payments begin, so that later updates return early and PayNext isn't
    // started a second time.
    m_isCounting = false;
    TimeScalerManager::instance().OnSpeedupSequenceEnded();
    PayNext();
}

void TeamChestScreen::PayNext()
{
    // Chests come before the gift by rank. Each payment calls back here when it is over, and its
    // mark makes the next question move on: two unpaid chests and a gift play as chest, chest,
    // trophy and then Finish.
    TeamChestManager& manager = chest();
    if (const auto table = manager.PendingChestReward())
        Pay(*table, "RewardOverlayChest", [&manager] { manager.MarkChestPaid(); });
    else if (const auto gift = manager.PendingRankGift())
        Pay(*gift, "RewardOverlayTrophy", [&manager] { manager.MarkRankGiftPaid(); });
    else
        Finish();
}

void TeamChestScreen::Pay(const std::string& table, std::string_view overlay, std::function<void()> markPaid)
{
    // The table's name is copied into the callback because the caller's string is a local of
    // PayNext, which may have returned by the time the reward is claimed.
    PlayReward(
        overlay, "", RewardManager::instance().GetRewards(table),
        [table, markPaid](const std::vector<Reward>& rewards) {
            // Marked before the claim, so that the save made by the grant already holds the chest
            // or gift as paid and it can't be paid again after a restart.
            markPaid();
            RewardManager::instance().Claim(rewards, table);
        },
        [this] { PayNext(); });
}

void TeamChestScreen::Finish()
{
    // Recorded only after the count and all payments, so the next visit counts up from the amounts
    // seen here.
    chest().MarkShown();
    BecomeIdle();
    if (m_needToCloseOnFinish)
        LeaveHome();
}

} // namespace rummage
