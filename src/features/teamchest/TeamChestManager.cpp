/*
 * Keeps the week's chest in step with the server and tracks which of its rewards are paid. Replies
 * fill m_current, the chest now running, and m_ended, the last one while its rewards are owed;
 * DeriveStatus works out the status from these, the team and the saved end time. After a chest has
 * run out, the next week starts only once it is paid, because StartNewWeek clears the saved counts
 * that payment relies on. RefreshOnline drives the cycle: it asks for data, sets the status and
 * then refreshes the missions.
 */
#include "features/teamchest/TeamChestManager.h"

#include "analytics/AnalyticsManager.h"
#include "backend/server/ServerManager.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/values/Checked.h"
#include "engine/values/Random.h"
#include "features/teamchest/MissionsManager.h"
#include "features/teams/TeamsManager.h"
#include "profile/Profile.h"
#include "profile/social/ProfileTeams.h"

#include <fmt/core.h>

#include <array>

namespace rummage {
namespace {

using Status = TeamChestEventStatus;

constexpr std::string_view STATUS_PATH = "team/chest/status_v6";
constexpr std::string_view HISTORY_PATH = "team/chest/history_v6";
constexpr int64_t DAY_MILLISECONDS = 86'400'000;
/// Seconds between two asks of the server while it has not given a window that runs.
constexpr double ASK_AGAIN_SECONDS = 60;

int64_t NowMillis()
{
    return Clock::utcNow().unixMilliseconds();
}

/// The next daily reset after now: the end stepped back by whole days while a day earlier is still to come.
int64_t NextMissionsReset(int64_t endTime)
{
    const int64_t now = NowMillis();
    int64_t reset = endTime;
    // With the end 2.5 days off, the steps leave 1.5 and then 0.5 days, and stop as another would
    // fall in the past. With exactly one day left the end itself is the next reset; an end already
    // past comes back unchanged.
    while (reset - DAY_MILLISECONDS > now)
        reset -= DAY_MILLISECONDS;
    return reset;
}

} // namespace

ProfileTeams& TeamChestManager::saved()
{
    return Profile::instance().teams();
}

void TeamChestManager::Init()
{
    StartStatus();
    ListenForChanges();
    TeamsManager::OnTeamRefreshWanted.Subscribe(this, [this] { TeamChestStatus({}); });
    TeamsManager::OnJoined.Subscribe(this, &TeamChestManager::OnJoined);
    TeamsManager::OnLeaved.Subscribe(this, &TeamChestManager::OnLeaved);
    m_initialized = true;
}

void TeamChestManager::OnJoined()
{
    m_joinedThisRun = true;
    saved().resetTimeOfTeamChestMissions = 0;
    // The old chest is dropped before the status is worked out, so it cannot show under the new
    // team. The direct request below then skips the wait that RefreshOnline keeps.
    m_current.reset();
    Profile::Save();
    RefreshStatus();
    TeamChestStatus({});
}

void TeamChestManager::OnLeaved()
{
    // The mission slots are left alone; with the reset time at 0, RefreshMissionsIfDue can take
    // them up again after the next join.
    saved().resetTimeOfTeamChestMissions = 0;
    Profile::instance().missions().totalKeysFromMissions = 0;
    m_current.reset();
    m_ended.reset();
    Profile::Save();
    RefreshStatus();
    OnDataChanged.Raise();
}

// Status

void TeamChestManager::Lock()
{
    m_current.reset();
    SetStatus(Status::LOCKED);
}

TeamChestManager::Status TeamChestManager::DeriveStatus() const
{
    // The order decides: having no team outranks the rest, and an ended chest with rewards owed
    // hides a new one that already runs.
    if (TeamsManager::teamId() == 0)
        return Status::ON_HOLD;
    if (m_ended && !isEndedChestPaid())
        return Status::COLLECTABLE;
    // The end times match only after StartNewWeek has taken this chest over, so while the history
    // of the old week is awaited the status is NONE and no keys are collected.
    if (m_current && m_current->end_time == saved().endTimeOfTeamChest && NowMillis() < m_current->end_time)
        return Status::ACTIVE;
    return Status::NONE;
}

bool TeamChestManager::needsData() const
{
    return TeamsManager::teamId() != 0 && (!m_current || NowMillis() >= m_current->end_time);
}

bool TeamChestManager::isRefreshDue() const
{
    const int64_t reset = saved().resetTimeOfTeamChestMissions;
    const bool missionsDue = status() == Status::ACTIVE && (reset == 0 || NowMillis() >= reset);
    return DeriveStatus() != status() || needsData() || missionsDue;
}

void TeamChestManager::RefreshOnline(bool)
{
    // A negative time means not asked yet. After an ask at second 100 the next goes out from
    // second 160 at the earliest, on unscaled time so that slowed game time does not stretch the
    // wait.
    const bool mayAsk = m_lastAskTime < 0 || Time::unscaledTime() - m_lastAskTime >= ASK_AGAIN_SECONDS;
    if (needsData() && !m_isAsking && mayAsk) {
        m_lastAskTime = Time::unscaledTime();
        TeamChestStatus({});
    }
    // Set before the missions are refreshed, which happens only under ACTIVE.
    SetStatus(DeriveStatus());
    RefreshMissionsIfDue();
}

TimeSpan TeamChestManager::timeRemaining() const
{
    const TeamChestResponse* chest = chestToShow();
    if (!chest || !Clock::isReady())
        return TimeSpan::ZERO;
    return std::max(TimeSpan::FromMilliseconds(double(chest->end_time - NowMillis())), TimeSpan::ZERO);
}

const TeamChestResponse* TeamChestManager::chestToShow() const
{
    // The pointer leads into m_ended or m_current and is no longer valid once that one is reset,
    // so callers must not keep it.
    if (status() == Status::COLLECTABLE && m_ended)
        return &*m_ended;
    return m_current ? &*m_current : nullptr;
}

bool TeamChestManager::CanCollectItems() const
{
    return IsTeamChestActive() && saved().showedPopupForThisTeamChestEvent;
}

// The level

int TeamChestManager::GeneratesKeysCountForLevel()
{
    std::array<float, KEY_COUNTS> weights{};
    float total = 0;
    for (int count = 0; count < KEY_COUNTS; ++count) {
        weights[size_t(count)]
            = std::max(0.f, Config::instance().GetValue(Key(fmt::format("keysCountWeight{}", count)), 0.f));
        total += weights[size_t(count)];
    }
    generatedKeysCount = 0;
    // With every weight at 0 there is nothing to draw from, and a board carries no key.
    if (total <= 0)
        return 0;
    const float roll = Random::shared().Range(0.f, total);
    float sum = 0;
    for (int count = 0; count < KEY_COUNTS; ++count) {
        sum += weights[size_t(count)];
        // With weights 50, 30 and 20 for 0, 1 and 2 keys, a roll of 65 passes the sum of 50 and
        // stops at 80, giving 1 key. The test for a weight above 0 matters at a roll of exactly 0,
        // which would otherwise pick a count whose weight is 0.
        if (weights[size_t(count)] > 0 && roll <= sum) {
            generatedKeysCount = count;
            break;
        }
    }
    return generatedKeysCount;
}

void TeamChestManager::OnTeamChestKeyCollected()
{
    if (IsTeamChestActive())
        ++m_teamChestKeyCollectCount;
}

void TeamChestManager::SendData(int level, int score, int keys, bool fromLevel)
{
    if (ServerManager* server = ServerManager::existing())
        server->SendData(level, score, keys, false, ServerManager::GameMode::TEAM_CHEST);
    if (MissionsManager* missions = MissionsManager::existing())
        missions->OnKeysCollected(keys, fromLevel);
    if (m_current && keys > 0) {
        // Shown at once; the next status reply brings what the mates added.
        m_current->chest_collected += keys;
        for (TeamChestMember& member : m_current->members) {
            if (member.user_light_id == TeamsManager::userLightId())
                member.keys += keys;
        }
        OnDataChanged.Raise();
    }
}

void TeamChestManager::AddLevelAnalytics(Json& parameters) const
{
    if (!IsTeamChestActive())
        return;
    parameters.Set("levelKeysCollected", m_teamChestKeyCollectCount);
    parameters.Set("levelTotalKeys", generatedKeysCount);
}

// The server

void TeamChestManager::TeamChestStatus(Callback<bool> callback)
{
    // Without an unlocked chest, a team or a server nothing is sent, and the callback gets false
    // before this call returns.
    if (!isUnlocked() || TeamsManager::teamId() == 0 || !ServerManager::existing()) {
        if (callback)
            callback(false);
        return;
    }
    m_isAsking = true;
    ServerManager::instance().AddRequest(STATUS_PATH, Json::Object(), this, [this, callback](const ServerReply& reply) {
        OnStatusReply(reply);
        if (callback)
            callback(reply.isSuccess());
    });
}

void TeamChestManager::OnStatusReply(const ServerReply& reply)
{
    // Cleared ahead of the early returns, or a failed reply would keep RefreshOnline from asking
    // again.
    m_isAsking = false;
    if (TeamsManager* teams = TeamsManager::existing(); teams && teams->CheckIfNotInTeamCode(reply.code))
        return;
    if (reply.code == NO_AVAILABLE_CHEST) {
        m_current.reset();
    } else if (const auto chest = reply.hasRecord() ? TeamChestResponse::From(reply.data) : std::nullopt) {
        m_current = chest;
        const int64_t savedEnd = saved().endTimeOfTeamChest;
        // An equal end means the same week, and only the chest's data changes. A saved end that
        // has passed belongs to a chest whose rewards may be owed, so its history is asked for
        // before the saved counts are cleared. A saved end of 0, or one still ahead, leads
        // straight to the new week.
        if (savedEnd != chest->end_time) {
            if (savedEnd != 0 && savedEnd <= NowMillis())
                AskForHistory(savedEnd);
            else
                StartNewWeek(*chest);
        }
    } else {
        return;
    }
    RefreshStatus();
    OnDataChanged.Raise();
}

void TeamChestManager::AskForHistory(int64_t endTime)
{
    ServerManager::instance().AddRequest(HISTORY_PATH, Json::Object({{"end_time", endTime}}), this,
        [this](const ServerReply& reply) { OnHistoryReply(reply); });
}

void TeamChestManager::OnHistoryReply(const ServerReply& reply)
{
    if (TeamsManager* teams = TeamsManager::existing(); teams && teams->CheckIfNotInTeamCode(reply.code))
        return;
    const auto chest = reply.hasRecord() ? TeamChestResponse::From(reply.data) : std::nullopt;
    // Another failure leaves the saved end as it was, so the next status reply with a different
    // chest asks for the history again.
    if (!chest && reply.code != NO_AVAILABLE_CHEST)
        return;
    // May be empty when no chest was available; isEndedChestPaid then gives true and the new week
    // can start.
    m_ended = chest;
    if (isEndedChestPaid())
        FinishEndedChest();
    RefreshStatus();
    OnDataChanged.Raise();
}

bool TeamChestManager::isEndedChestPaid() const
{
    if (!m_ended)
        return true;
    const ProfileTeams& mine = saved();
    const bool chestsPaid = mine.chestsCollected >= ReachedChests(*m_ended);
    const int rank = m_ended->RankOf(TeamsManager::userLightId());
    const TeamChestMember* me = m_ended->Member(TeamsManager::userLightId());
    // A gift is owed only for ranks 1 to CHESTS and to a member who brought keys; for others
    // rankGiftCollected does not matter.
    const bool hasGift = rank >= 1 && rank <= CHESTS && me && me->keys > 0;
    return chestsPaid && (mine.rankGiftCollected || !hasGift);
}

void TeamChestManager::FinishEndedChest()
{
    // Dropped first so that the report in StartNewWeek describes the new chest, since chestToShow
    // prefers m_ended under COLLECTABLE.
    m_ended.reset();
    // Equal end times mean this week has been started already, and a second start would wipe its
    // progress.
    if (m_current && m_current->end_time != saved().endTimeOfTeamChest)
        StartNewWeek(*m_current);
}

void TeamChestManager::StartNewWeek(const TeamChestResponse& chest)
{
    ProfileTeams& mine = saved();
    mine.endTimeOfTeamChest = chest.end_time;
    mine.showedPopupForThisTeamChestEvent = false;
    mine.rankGiftCollected = false;
    mine.claimedKeysInChat = 0;
    mine.chestsCollected = 0;
    mine.lastKeysCollected = 0;
    // Zero makes the missions due at the next refresh under ACTIVE.
    mine.resetTimeOfTeamChestMissions = 0;
    if (MissionsManager* missions = MissionsManager::existing()) {
        missions->ClearWeek();
        missions->ResetAllMissions(false);
    }
    Profile::Save();
    ReportChest("started", 0);
}

void TeamChestManager::RefreshMissionsIfDue()
{
    MissionsManager* missions = MissionsManager::existing();
    if (status() != Status::ACTIVE || !missions || !missions->initialized())
        return;
    ProfileTeams& mine = saved();
    const bool isDue = mine.resetTimeOfTeamChestMissions == 0 || NowMillis() >= mine.resetTimeOfTeamChestMissions;
    if (!isDue)
        return;
    // A player who joined again within the day keeps the day's missions.
    const bool keepsMissions = mine.resetTimeOfTeamChestMissions == 0 && !missions->isEmpty(0);
    // Overwritten only after keepsMissions has read it, as 0 is the sign of a new week or a change
    // of team.
    mine.resetTimeOfTeamChestMissions = NextMissionsReset(mine.endTimeOfTeamChest);
    if (keepsMissions)
        Profile::Save();
    else
        missions->ResetAndStartAllMissions();
}

// Rewards

int TeamChestManager::ChestThreshold(const TeamChestResponse& chest, int number)
{
    // Rounds up, so the last threshold is the goal itself. With a goal of 1000 and CHESTS at 3 the
    // thresholds would be 334, 667 and 1000. The 64-bit product keeps a large goal from
    // overflowing.
    return static_cast<int>((int64_t{chest.chest_goal} * number + CHESTS - 1) / CHESTS);
}

int TeamChestManager::ReachedChests(const TeamChestResponse& chest)
{
    // Without this, a goal of 0 would make each threshold 0 and count all chests as reached.
    if (chest.chest_goal <= 0)
        return 0;
    int reached = 0;
    for (int number = 1; number <= CHESTS; ++number)
        reached += chest.chest_collected >= ChestThreshold(chest, number);
    return reached;
}

std::optional<std::string> TeamChestManager::PendingChestReward() const
{
    const TeamChestResponse* chest = chestToShow();
    if (!chest || (status() != Status::ACTIVE && status() != Status::COLLECTABLE))
        return std::nullopt;
    // Chests are paid one by one in order: with 1 paid and 3 reached this gives teamChest2, and
    // after MarkChestPaid teamChest3.
    const int next = saved().chestsCollected + 1;
    if (next > ReachedChests(*chest))
        return std::nullopt;
    return fmt::format("teamChest{}", next);
}

std::optional<std::string> TeamChestManager::PendingRankGift() const
{
    if (status() != Status::COLLECTABLE || !m_ended || saved().rankGiftCollected)
        return std::nullopt;
    const int rank = m_ended->RankOf(TeamsManager::userLightId());
    const TeamChestMember* me = m_ended->Member(TeamsManager::userLightId());
    if (rank < 1 || rank > CHESTS || !me || me->keys <= 0)
        return std::nullopt;
    return fmt::format("teamChestRank{}", rank);
}

void TeamChestManager::MarkChestPaid()
{
    ++saved().chestsCollected;
    // Reported before a possible finish, which drops the ended chest that the report reads.
    ReportChest("chestClaimed", saved().chestsCollected);
    if (status() == Status::COLLECTABLE && isEndedChestPaid())
        FinishEndedChest();
}

void TeamChestManager::MarkRankGiftPaid()
{
    saved().rankGiftCollected = true;
    if (m_ended)
        ReportChest("rankGiftClaimed", m_ended->RankOf(TeamsManager::userLightId()));
    if (isEndedChestPaid())
        FinishEndedChest();
}

void TeamChestManager::ReportChest(std::string_view action, int number) const
{
    const TeamChestResponse* chest = chestToShow();
    AnalyticsManager::ReportEvent("teamChest",
        Json::Object({{"teamChestAction", std::string(action)}, {"teamChestNumber", number},
            {"teamID", TeamsManager::teamId()}, {"teamChestKeys", chest ? chest->chest_collected : 0}}));
}

// The home screen

bool TeamChestManager::IsGoingToShowStartPopup() const
{
    // Not in the run that joined the team: the new team's week is announced from the next start, and until then, or
    // until its screen is opened, the boards carry no keys.
    return isUnlocked() && IsTeamChestActive() && !m_joinedThisRun && !saved().showedPopupForThisTeamChestEvent;
}

bool TeamChestManager::HandleMoveToPopup()
{
    if (!IsGoingToShowStartPopup())
        return false;
    // Saved at once so that a restart does not bring the popup back. From here on CanCollectItems
    // lets the boards of a running chest carry keys.
    saved().showedPopupForThisTeamChestEvent = true;
    Profile::Save();
    return true;
}

bool TeamChestManager::HandleMoveToScreen() const
{
    if (!isUnlocked() || (status() != Status::ACTIVE && status() != Status::COLLECTABLE))
        return false;
    const MissionsManager* missions = MissionsManager::existing();
    // Missions call for the screen only after the start popup, while a reward does so without it.
    const bool missionWaits = IsTeamChestActive() && saved().showedPopupForThisTeamChestEvent && missions
        && !missions->isEmpty(0) && (!saved().showedNewMissions || missions->HasUnshownFinishedMission());
    return missionWaits || atLeastOneRewardAvailable();
}

void TeamChestManager::OnKeyClaimedInChat()
{
    // Two tallies: this one lasts until the home button takes it for its animation, the saved one
    // runs until the next week starts.
    ++keysClaimedInChat;
    CountOne(saved().claimedKeysInChat);
    Profile::Save();
}

void TeamChestManager::MarkShown()
{
    ProfileTeams& mine = saved();
    if (const TeamChestResponse* chest = chestToShow())
        mine.lastKeysCollected = chest->chest_collected;
    if (IsTeamChestActive())
        mine.showedPopupForThisTeamChestEvent = true;
    // With this set, the missions being new no longer makes HandleMoveToScreen send the player to
    // the screen.
    mine.showedNewMissions = true;
    if (MissionsManager* missions = MissionsManager::existing())
        missions->SyncAllMissionsProgress();
    Profile::Save();
}

} // namespace rummage
