/*
 * Runs the missions of the team chest. Events from all over the game arrive in CountWhileActive,
 * which drops them while no chest is active, translates their kinds and passes them to Count. A
 * finished mission sends its keys to the team through OnMissionFinished. ResetAndStartAllMissions
 * draws one mission per difficulty, with DrawPasses deciding which records of the pool may be
 * taken.
 */
#include "features/teamchest/MissionsManager.h"

#include "base/JSONUtils.h"
#include "engine/core/Log.h"
#include "engine/values/Checked.h"
#include "features/events/challenges/warmup/WarmUpChallengeManager.h"
#include "features/events/challenges/weekly/WeeklyChallengeManager.h"
#include "features/events/holiday/challenge/HolidayChallengeManager.h"
#include "features/events/orders/juicebar/JuiceBarManager.h"
#include "features/events/orders/pinata/PinataPartyManager.h"
#include "features/events/pictures/coloring/ColoringPageEventManager.h"
#include "features/events/pictures/decoration/DecorationExpansionEventManager.h"
#include "features/events/pictures/picture/PictureEventManager.h"
#include "features/events/tournaments/star/StarTournamentManager.h"
#include "features/missions/MissionKinds.h"
#include "features/sales/offers/chain/ChainSaleManager.h"
#include "features/services/invites/InviteFriendsScreen.h"
#include "features/teamchest/TeamChestManager.h"
#include "features/teams/TeamsManager.h"
#include "home/HomePanel.h"
#include "profile/core/ProfileProgress.h"
#include "profile/events/ProfileJuiceBar.h"
#include "profile/social/ProfileTeams.h"
#include "segmentation/RemoteConfigManager.h"

#include <fmt/core.h>

#include <array>
#include <utility>

namespace rummage {
namespace {

using Difficulty = MissionDifficulty;
using namespace TeamChestMissionKinds;

constexpr std::array<std::pair<std::string_view, Difficulty>, 3> POOLS{
    {{"normal", Difficulty::NORMAL}, {"hard", Difficulty::HARD}, {"veryHard", Difficulty::VERY_HARD}}};
// Indexed by the numeric value of the difficulty, so the order must follow the enum.
constexpr std::array<std::string_view, 3> DIFFICULTY_NAMES{"NORMAL", "HARD", "VERY_HARD"};

/// What the shared counting calls an act, in the chest's kinds: every booster is one, and every victory counts one
/// step of the streak.
std::string_view TeamKindOf(std::string_view kind)
{
    using namespace MissionKinds;
    // Only the kind changes, not the amount: two magnets become a USE_BOOSTERS step of 2. Kinds
    // not named here pass through unchanged.
    if (kind == USE_FREEZE_TIME || kind == USE_MAGNETS || kind == USE_SHUFFLE || kind == USE_UNDO)
        return USE_BOOSTERS;
    if (kind == WIN_IN_A_ROW)
        return WIN_LEVELS;
    return kind;
}

} // namespace

MissionsManager::MissionsManager() = default;

MissionsManager::~MissionsManager() = default;

ProfileMissions& MissionsManager::board() const
{
    return Profile::instance().missions();
}

void MissionsManager::Init()
{
    // The map keeps pointers, so the details that All() gives must outlive this manager.
    for (const MissionsDetailsBase& details : TeamChestMissionKinds::All())
        m_missionTypesToDetails.emplace(std::string(details.type), &details);
    // Without its own pool the manager subscribes to nothing and stays uninitialized.
    if (!JSONUtils::TryLoad(DETAILS_PATH, [this] { ReadPool(JSONUtils::LoadResource(DETAILS_PATH), POOLS); }))
        return;
    // The shared counting speaks in general kinds, so its steps also go through CountWhileActive
    // to be translated.
    m_counting = std::make_unique<MissionCounting>(
        this, [this](const MissionCounting::Steps& steps) { CountWhileActive(steps); }, [] {});
    HomePanel::OnCollectReward.Subscribe(this, [this](const std::string&) { CountWhileActive({{CLAIM_REWARDS, 1}}); });
    TeamsManager::OnHelpSent.Subscribe(this, [this] { CountWhileActive({{SEND_LIVES, 1}}); });
    Profile::instance().juiceBar().OnItemsCollected.Subscribe(this, [this](const ProfileJuiceBar::FruitCounts& fruits) {
        // The kinds of fruit do not matter to the mission: 3 of one and 2 of another count as 5.
        int total = 0;
        for (const auto& [kind, count] : fruits)
            total += count;
        CountWhileActive({{COLLECT_FRUITS, total}});
    });
    // Orders count from the juice bar's own event: the profile's progress also changes when it is loaded.
    JuiceBarManager::OnOrderCompleted.Subscribe(this, [this](int orders) {
        CountWhileActive({{COMPLETE_ORDERS, orders}});
    });
    PinataPartyManager::OnPinatasBroken.Subscribe(this, [this](int pinataNum) {
        // Each piñata has its own mission kind, listed from the first: number 1 takes index 0. A
        // number outside the list counts nothing.
        if (const std::string_view* kind = TryAt(BREAK_PINATAS, pinataNum - 1))
            CountWhileActive({{*kind, 1}});
    });
    // A personal chest counts for the missions that name its number.
    if (StarTournamentManager* tournament = StarTournamentManager::existing()) {
        // This event belongs to an instance, so it is heard only if the tournament manager exists
        // when Init runs. The weekly and warm-up managers below depend on the same order.
        tournament->OnPersonalRewardCollected.Subscribe(this, [this](int chest) {
            // Collecting chest 3 advances only missions whose conditionAmount is 3.
            CountWhileActive({{STAR_TOURNAMENT_PERSONAL_REWARD, 1}},
                [chest](const Mission& mission) { return mission.conditionAmount == chest; });
        });
    }
    // The items of the running events, each counted from its own event once a won level has added them.
    const auto items = [this](std::string_view kind) {
        return [this, kind](int amount) { CountWhileActive({{kind, amount}}); };
    };
    PictureEventManager::OnPictureItemsCollected.Subscribe(this, items(MissionKinds::COLLECT_PICTURE_ITEMS));
    if (WeeklyChallengeManager* weekly = WeeklyChallengeManager::existing())
        weekly->OnWeeklyItemsCollected.Subscribe(this, items(MissionKinds::COLLECT_WEEKLY_ITEMS));
    if (WarmUpChallengeManager* warmUp = WarmUpChallengeManager::existing())
        warmUp->OnWarmUpItemsCollected.Subscribe(this, items(COLLECT_WARM_UP_ITEMS));
    ColoringPageEventManager::OnColoringBucketItemsCollected.Subscribe(this, items(COLLECT_COLORING_BUCKETS));
    ColoringPageEventManager::OnColoringColorCollected.Subscribe(this, [this] {
        CountWhileActive({{COLLECT_COLORING_COLORS, 1}});
    });
    DecorationExpansionEventManager::OnDecorationItemsCollected.Subscribe(this, items(COLLECT_DECORATION_ITEMS));
    HolidayChallengeManager::OnHolidayItemsCollected.Subscribe(this, items(COLLECT_HOLIDAY_ITEMS));
    InviteFriendsScreen::OnInviteFriendsShareLink.Subscribe(this, items(SHARE_INVITE_LINKS));
    // The free first step only: one taken while the chest did not count leaves the mission to a later sale's, not
    // to the bought step after it.
    ChainSaleManager::OnItemCollected.Subscribe(this, [this](int steps) {
        const ChainSaleManager* sale = ChainSaleManager::existing();
        if (sale && sale->itemsCollected() == 1)
            CountWhileActive({{CLAIM_CHAIN_SALE_FREE_STEP, steps}});
    });
    // Added once the local pool has been read, since LoadRemote merges into that pool.
    RemoteConfigManager::AddConsumer("missions", {this, [this](const RemoteParameters& parameters) {
                                                      if (const auto resource = parameters.Text(REMOTE_PARAMETER))
                                                          LoadRemote(*resource);
                                                  }});
    m_initialized = true;
    // Raised last, so that listeners find the pool loaded and the manager initialized.
    MissionBoards::OnLoaded.Raise();
}

void MissionsManager::LoadRemote(std::string_view resource)
{
    // The result is not looked at: the game already has its local pool to draw from.
    JSONUtils::TryLoad(resource, [&] { MergePool(JSONUtils::LoadResource(resource), POOLS); });
}

// Counting

void MissionsManager::CountWhileActive(
    const MissionCounting::Steps& steps, const std::function<bool(const Mission&)>& admits)
{
    // Asked at each act and not once in Init, because a chest can start or end while the
    // subscriptions stay. An act outside an active chest is dropped, not kept for the next one.
    const TeamChestManager* chest = TeamChestManager::existing();
    if (!chest || !chest->IsTeamChestActive())
        return;
    MissionCounting::Steps translated;
    // Steps that translate to the same kind stay separate entries: one freeze and two undos become
    // USE_BOOSTERS 1 and USE_BOOSTERS 2.
    for (const auto& [kind, step] : steps)
        translated.emplace_back(TeamKindOf(kind), step);
    Count(translated, admits);
}

void MissionsManager::OnKeysCollected(int keys, bool fromLevel)
{
    // Only keys won in a level advance the missions that collect keys. Keys paid by missions are
    // just totalled for the week, so a mission's reward cannot help finish another mission.
    if (fromLevel) {
        Count({{COLLECT_KEYS, keys}});
        return;
    }
    // Added in 64 bits and then clamped, so that a large total cannot overflow.
    board().totalKeysFromMissions = ClampToInt(int64_t{board().totalKeysFromMissions} + keys);
    Profile::Save();
}

void MissionsManager::OnMissionFinished(int slot, int)
{
    // A copy, so the report and the keys sent rest on the mission as it finished, whatever the
    // calls below do to the slot.
    const Mission finished = mission(slot);
    ReportActionEvent("ended", finished);
    // The keys go to the team at once; a level's keys wait for its victory.
    if (TeamChestManager* chest = TeamChestManager::existing())
        chest->SendData(Profile::instance().progress().savedLevel, 0, finished.keysReward, false);
    // The team chat hears of it only when this finish completes the whole board.
    if (DidAllMissionsFinished()) {
        if (TeamsManager* teams = TeamsManager::existing())
            teams->TeamChatPostAction();
    }
}

// Drawing

void MissionsManager::ResetAndStartAllMissions()
{
    ResetAllMissions(true);
    // Each mission is started before the next is drawn. DrawPasses reads the filled slots, so this
    // order is what keeps one kind from landing in two of them; drawing all three first would lose
    // that. The slot is the difficulty's own number.
    for (const Difficulty difficulty : {Difficulty::NORMAL, Difficulty::HARD, Difficulty::VERY_HARD}) {
        const int slot = static_cast<int>(difficulty);
        StartNewMission(slot, GetNewMission(difficulty));
        ReportActionEvent("start", mission(slot));
    }
    Profile::instance().teams().showedNewMissions = false;
    Profile::Save();
}

void MissionsManager::ClearWeek()
{
    // With the list empty, DrawPasses treats each kind as fresh again.
    board().previousMissions.clear();
    board().totalKeysFromMissions = 0;
    Profile::Save();
}

bool MissionsManager::IsMissionAvailable(const Mission& mission) const
{
    // A pool may name a kind that the game does not know; such a mission counts as unavailable.
    const auto details = m_missionTypesToDetails.find(mission.type);
    return details != m_missionTypesToDetails.end() && details->second->GetMissionRequirement(mission);
}

// Gives the filters from strictest to loosest. Say kind A is active, B was had earlier this week
// and C is new: the first admits only C, the second B and C, as far as they are available. The
// last admits any record, even an active or unavailable kind, so that only an empty pool leaves
// nothing to draw.
std::vector<MissionsManager::DrawPass> MissionsManager::DrawPasses() const
{
    // Taken as a snapshot and captured by value, because the filters are used after this method
    // has returned. Slots filled later are not seen by them.
    std::vector<std::string> active, previous;
    for (int slot = 0; slot < SLOTS; ++slot) {
        if (!isEmpty(slot))
            active.push_back(mission(slot).type);
    }
    for (const Mission& earlier : board().previousMissions)
        previous.push_back(earlier.type);
    const auto isNew
        = [active](const Mission& record) { return std::ranges::find(active, record.type) == active.end(); };
    // A kind of this week's earlier missions is drawn only when no other can be: its chance is all but nothing.
    const auto isFresh
        = [previous](const Mission& record) { return std::ranges::find(previous, record.type) == previous.end(); };
    const auto isFit = [this, isNew](const Mission& record) { return IsMissionAvailable(record) && isNew(record); };
    return {
        [isFit, isFresh](const Mission& record) { return isFit(record) && isFresh(record); },
        isFit,
        [](const Mission&) { return true; },
    };
}

void MissionsManager::LogNoMission(Difficulty difficulty) const
{
    Log::Error("[TeamChest][MissionsManager] No mission exists in the pool for difficulty {}.",
        DIFFICULTY_NAMES.at(static_cast<size_t>(difficulty)));
}

// Texts and reports

bool MissionsManager::HasUnshownFinishedMission() const
{
    for (int slot = 0; slot < SLOTS; ++slot) {
        // The last progress shown lags behind the real one: a finished mission of 10 last shown at
        // 7 still has its finish to show, and one last shown at 10 does not.
        if (DidFinishedMission(slot) && board().lastAmountProgress[slot] < mission(slot).amount)
            return true;
    }
    return false;
}

std::string MissionsManager::TitleOf(int slot) const
{
    const auto details = m_missionTypesToDetails.find(mission(slot).type);
    // A kind without details gives an empty title instead of failing.
    return details == m_missionTypesToDetails.end() ? std::string() : details->second->GetTitleText(mission(slot));
}

std::string MissionsManager::ToString(const Mission& mission)
{
    return fmt::format("{}, {}, {}, {}, {}, {}", mission.type, mission.amount, mission.conditionAmount,
        DIFFICULTY_NAMES.at(static_cast<size_t>(mission.difficulty)), mission.keysReward, mission.weight);
}

void MissionsManager::AddReportParameters(Json& parameters) const
{
    parameters.Set("missionSource", "teamChest");
    parameters.Set("teamID", TeamsManager::teamId());
}

} // namespace rummage
