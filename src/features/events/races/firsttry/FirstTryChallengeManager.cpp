/*
 * Keeps one slot, and the run inside it, in the saved profile entry and derives the status from
 * those fields. RefreshOnline reads the stored slot through StoredSlotStatus or, once it has
 * expired, reports it and stores the next one. Level events move the run on: a start sets
 * isLevelStarted, a counted win raises consecutiveWins, and a loss sets isChallengeLost and asks
 * for a cooldown. The bots are not in the entry but drawn from the slot's start and the saved
 * weights. Player counts and the prize share read m_bots, so the field has to be drawn before
 * them.
 */
#include "features/events/races/firsttry/FirstTryChallengeManager.h"

#include "analytics/AnalyticsManager.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "economy/rewards/RewardManager.h"
#include "engine/values/Checked.h"
#include "engine/values/Json.h"
#include "features/events/common/Bots.h"
#include "level/Level.h"
#include "level/LevelHooks.h"
#include "profile/Profile.h"
#include "profile/SaveAsOne.h"
#include "profile/account/ProfileServer.h"
#include "profile/events/ProfileRaces.h"
#include "segmentation/RemoteConfigManager.h"
#include "social/avatars/AvatarManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace rummage {
namespace {

constexpr std::string_view REWARD_TABLE = "firstTryChallenge";

TimeSpan Clamped(TimeSpan span)
{
    return std::max(span, TimeSpan::ZERO);
}

FirstTryBots::Looks BotLooks()
{
    // Without an avatar manager both lists stay empty, and DrawFrom then gives the bots id 0.
    FirstTryBots::Looks looks;
    if (const AvatarManager* avatars = AvatarManager::existing()) {
        for (const AvatarManager::AvatarInfo& avatar : avatars->avatars())
            looks.avatarIds.push_back(avatar.avatarId);
        looks.frameIds = avatars->botsFrames();
    }
    return looks;
}

} // namespace

FirstTryChallengeManager::FirstTryChallengeManager() : TimedFeatureManager("firstTryChallenge") { }

ProfileFirstTryChallenge& FirstTryChallengeManager::entry()
{
    return Profile::instance().firstTryChallenge();
}

void FirstTryChallengeManager::Init()
{
    // StartStatus comes first because OnLevelLost works on the status.
    StartStatus();
    // The flag is saved when a level starts and cleared by a counted win or a loss. Still set
    // here, it tells of a level that was cut off, which is settled as a loss before new level
    // events can arrive.
    if (entry().isLevelStarted)
        OnLevelLost(true);
    Level::OnStarted.Subscribe(this, &FirstTryChallengeManager::OnLevelStarted);
    Level::OnVictory.Subscribe(this, &FirstTryChallengeManager::OnLevelVictory);
    ListenForChanges();
    m_initialized = true;
    RemoteConfigManager::AddConsumer(
        "firstTryChallenge", {this, [this](const RemoteParameters& parameters) {
                                  if (const auto text = parameters.Text("firstTryChallenge"))
                                      LoadRemote(*text);
                              }});
}

// The schedule

int FirstTryChallengeManager::startingDayOnWeek() const
{
    // A configured 2 becomes 1, Monday. The subtraction is done in 64 bits so that the smallest
    // int cannot overflow.
    return ClampToInt(int64_t{Config::instance().GetValue(Key("startingDayOnWeek"), 0)} - 1);
}

int FirstTryChallengeManager::endingDayOnWeek() const
{
    return ClampToInt(int64_t{Config::instance().GetValue(Key("endingDayOnWeek"), 0)} - 1);
}

DateTime FirstTryChallengeManager::GetNextEventStartTime() const
{
    return SlotFrom(Clock::utcNow());
}

DateTime FirstTryChallengeManager::NextSlotStart(DateTime now) const
{
    const DateTime slot = SlotFrom(now);
    // A slot that begins exactly at `now` counts as begun, so the search goes on from its end.
    return slot > now ? slot : SlotFrom(slot + eventDuration());
}

// Finds the daily grid step first and checks its weekday after. With the anchor at 20 November
// 11:00, 22 November 10:00 is 47 hours on; 47 / 24 truncates to 1, which gives the slot that began
// on 21 November at 11:00.
DateTime FirstTryChallengeManager::SlotFrom(DateTime now) const
{
    const DateTime anchor = FIXED_FIRST_CHALLENGE_END_DATE;
    // Truncated toward zero, so that before the anchor the slot lies ahead.
    const auto days = static_cast<int64_t>((now - anchor).totalHours() / EVENT_HOURS_DURATION);
    DateTime slot = anchor.AddDays(static_cast<double>(days));
    // Keeps a slot that has already ended from being returned, should the division of doubles come
    // out one day short.
    if (now >= slot + eventDuration())
        slot += eventDuration();
    // The weekday is that of the slot's start, not of `now`: at 10:00 on a Saturday the slot under
    // way is still Friday's.
    const int day = static_cast<int>(slot.dayOfWeek());
    const int first = startingDayOnWeek();
    if (first <= day && day <= endingDayOnWeek())
        return slot;
    // The remainder of a negative number is negative in C++, hence the + 7 and the second % 7.
    // From Saturday (6) to Monday (1): -5 % 7 is -5, plus 7 is 2 days.
    const int64_t daysToFirst = ((int64_t{first} - day) % 7 + 7) % 7;
    return slot.AddDays(static_cast<double>(daysToFirst));
}

TimeSpan FirstTryChallengeManager::timeLeftToMainEvent() const
{
    return hasSlot() ? Clamped(entry().challengeEndTime - Clock::utcNow()) : TimeSpan::ZERO;
}

TimeSpan FirstTryChallengeManager::timeLeftByStatus() const
{
    switch (status()) {
    case Status::PENDING:
    case Status::COOLDOWN: return timeLeftToMainEvent();
    case Status::ACTIVE: return Clamped(entry().challengeEndTime - Clock::utcNow());
    default: return TimeSpan::ZERO;
    }
}

TimeSpan FirstTryChallengeManager::cooldownTimeLeft() const
{
    return status() == Status::COOLDOWN ? Clamped(entry().cooldownFinishTime - Clock::utcNow()) : TimeSpan::ZERO;
}

bool FirstTryChallengeManager::hasSlot() const
{
    return entry().challengeStartTime != DateTime::MIN;
}

// Status

bool FirstTryChallengeManager::IsKnownAsActive(bool extendedCheck) const
{
    // While offline the last online status stands in, so a run that was under way still counts its
    // wins and losses.
    const Status known = status() == Status::OFFLINE ? lastOnlineStatus() : status();
    return known == Status::ACTIVE || (extendedCheck && known == Status::OVER);
}

// NON_ACTIVE waits for m_nextCheck, which RefreshOnline sets. PENDING, ACTIVE and OVER are always
// due, since the slot can run out under them. COOLDOWN is due once it has ended or while a
// cooldown still waits to be computed.
bool FirstTryChallengeManager::isRefreshDue() const
{
    const ProfileFirstTryChallenge& saved = entry();
    switch (status()) {
    case Status::NON_ACTIVE: return Clock::utcNow() >= m_nextCheck;
    case Status::PENDING:
    case Status::ACTIVE:
    case Status::OVER: return true;
    case Status::COOLDOWN:
        return saved.calcLosingCooldown || saved.calcWinningCooldown || Clock::utcNow() >= saved.cooldownFinishTime;
    default: return false;
    }
}

void FirstTryChallengeManager::Lock()
{
    // Only a stored slot is wiped and saved, so locking again does not write the profile again.
    if (hasSlot()) {
        entry().Reset();
        Profile::Save();
    }
    SetStatus(Status::LOCKED);
}

void FirstTryChallengeManager::RefreshOnline(bool /*force*/)
{
    const DateTime now = Clock::utcNow();
    m_nextCheck = now.AddSeconds(CHECK_EVENT_INTERVAL);
    // The end itself still belongs to the stored slot; the next one is looked for only after it.
    if (hasSlot() && now <= entry().challengeEndTime)
        return SetStatus(StoredSlotStatus());
    if (hasSlot()) {
        // The report counts the players left, so the bots must exist. It also has to precede
        // StartNewEvent, which replaces the end time used as the challenge's ID.
        CalculateBotsIfMissing();
        // Nothing is left of an expired slot.
        ReportEvent("ended", TimeSpan::ZERO);
    }
    StartNewEvent();
    // The new slot may lie days ahead when today's weekday is not allowed; it is then stored
    // already and stays NON_ACTIVE until it begins.
    const bool isUnderWay = entry().challengeStartTime <= now && now <= entry().challengeEndTime;
    SetStatus(isUnderWay ? Status::PENDING : Status::NON_ACTIVE);
}

// The order of the checks matters. An unseen result comes before the cooldown, or the screen would
// lose its OVER status as soon as the cooldown was set. The cooldown comes before PENDING, or a
// lost run could be restarted at once, because a loss clears isChallengeStarted.
FirstTryChallengeManager::Status FirstTryChallengeManager::StoredSlotStatus()
{
    const ProfileFirstTryChallenge& saved = entry();
    if (Clock::utcNow() < saved.challengeStartTime)
        return Status::NON_ACTIVE;
    const bool isFinished = saved.isChallengeLost || saved.consecutiveWins >= TIER_TARGET;
    if (isFinished && !saved.didVisitedScreenAfterOver) {
        CalculateBotsIfMissing();
        return Status::OVER;
    }
    // A cooldown that reaches the slot's end leaves no time for another run, so the slot is closed
    // instead of counting down. A win's cooldown ends one second after the slot and therefore
    // always lands here.
    if (IsInCooldown())
        return saved.challengeEndTime <= saved.cooldownFinishTime ? Status::NON_ACTIVE : Status::COOLDOWN;
    if (!saved.isChallengeStarted)
        return Status::PENDING;
    CalculateBotsIfMissing();
    return Status::ACTIVE;
}

void FirstTryChallengeManager::StartNewEvent()
{
    ResetEvent();
    ProfileFirstTryChallenge& saved = entry();
    saved.challengeStartTime = GetNextEventStartTime();
    saved.challengeEndTime = saved.challengeStartTime + eventDuration();
    Profile::Save();
}

void FirstTryChallengeManager::ResetEvent()
{
    // Runs while the old end time is still stored, so the \"tier0\" report carries the old slot's
    // ID.
    SetConsecutiveWin(0);
    ProfileFirstTryChallenge& saved = entry();
    saved.lastLevelAnimated = saved.attemptsInEvent = 0;
    saved.challengeStartTime = saved.challengeEndTime = DateTime::MIN;
    saved.isChallengeLost = saved.isLevelStarted = saved.startPopupShown = saved.playersSearchShown = false;
    saved.isChallengeStarted = saved.didVisitedScreenAfterOver = false;
    // A cooldown asked for in the old slot would otherwise fall on the first run of the new one.
    saved.calcLosingCooldown = saved.calcWinningCooldown = false;
    // The tuning is fixed when the slot is reset; a configuration change in mid-slot waits for the
    // next reset.
    saved.hardeningMultiplier = Config::instance().GetValue(Key("hardeningMultiplier"), 1.f);
    saved.hardeningAssist = Config::instance().GetValue(Key("hardeningAssist"), 0.f);
    Profile::Save();
}

bool FirstTryChallengeManager::ShouldOpenScreenFromGamePlay() const
{
    switch (status()) {
    case Status::ACTIVE: return true;
    case Status::OVER: return Clock::utcNow() < entry().challengeEndTime;
    case Status::OFFLINE: return lastOnlineStatus() == Status::ACTIVE;
    default: return false;
    }
}

bool FirstTryChallengeManager::IsGoingToShowStartPopup() const
{
    return status() == Status::PENDING && !entry().startPopupShown;
}

bool FirstTryChallengeManager::HandleStartPopup()
{
    if (!IsGoingToShowStartPopup())
        return false;
    entry().startPopupShown = true;
    Profile::Save();
    return true;
}

void FirstTryChallengeManager::OnProfileRestored(bool success)
{
    // The restored run may be of another slot: its bots are drawn again.
    m_bots.clear();
    TimedFeatureManager::OnProfileRestored(success);
}

// Cooldowns

bool FirstTryChallengeManager::IsInCooldown()
{
    ProfileFirstTryChallenge& saved = entry();
    if (!isOnline())
        return saved.calcLosingCooldown || saved.calcWinningCooldown;
    // A waiting cooldown is computed here, so this query can change and save the entry. When both
    // flags are set, the loss is taken first.
    if (saved.calcLosingCooldown)
        SetLoseCooldown();
    else if (saved.calcWinningCooldown)
        SetWinningCooldown();
    return saved.cooldownFinishTime != DateTime::MIN && Clock::utcNow() < saved.cooldownFinishTime;
}

void FirstTryChallengeManager::SetLoseCooldown()
{
    ProfileFirstTryChallenge& saved = entry();
    // The flag is set when the run is not known as active or over, and the end time is then left
    // as it was; IsInCooldown tries again later.
    saved.calcLosingCooldown = !IsKnownAsActive(true);
    if (!saved.calcLosingCooldown) {
        // With a slot ending at 11:00 and a cooldown of 60 minutes, a loss at 09:00 gives 10:00,
        // while one at 10:30 is capped at 11:00:01 and closes the slot. A setting of 0 ends the
        // cooldown at once.
        const DateTime afterLoss = Clock::utcNow().AddMinutes(Config::instance().GetValue(Key("cooldownAfterLoss"), 0));
        saved.cooldownFinishTime = std::min(saved.challengeEndTime.AddSeconds(1), afterLoss);
    }
    Profile::Save();
}

void FirstTryChallengeManager::SetWinningCooldown()
{
    ProfileFirstTryChallenge& saved = entry();
    saved.calcWinningCooldown = !IsKnownAsActive(true);
    if (!saved.calcWinningCooldown)
        saved.cooldownFinishTime = saved.challengeEndTime.AddSeconds(1);
    Profile::Save();
}

// A run

bool FirstTryChallengeManager::TryStartNewChallenge()
{
    if (!isOnline() || status() != Status::PENDING)
        return false;
    SetConsecutiveWin(0);
    ProfileFirstTryChallenge& saved = entry();
    saved.lastLevelAnimated = 0;
    saved.isChallengeLost = saved.isLevelStarted = saved.playersSearchShown = saved.didVisitedScreenAfterOver = false;
    saved.isChallengeStarted = true;
    CountOne(saved.attemptsInEvent);
    // The weights are copied into the entry so that the field can be redrawn after a restart, even
    // if remote weights have changed since.
    saved.winnersAmountPerWeight
        = m_remoteWinnersPerWeight.empty() ? DEFAULT_WINNERS_PER_WEIGHT : m_remoteWinnersPerWeight;
    // The harder level is drawn anew for each run, at 4, 5 or 6 wins.
    saved.hardeningConsecutiveLevelNum
        = Random::shared().Range(MIN_HARDENING_LEVEL_RANGE, MAX_HARDENING_LEVEL_RANGE + 1);
    Profile::Save();
    OnStarted.Raise();
    CalculateBots();
    ReportEvent("started", Clamped(saved.challengeEndTime - Clock::utcNow()));
    return true;
}

void FirstTryChallengeManager::SetConsecutiveWin(int wins)
{
    entry().consecutiveWins = wins;
    Profile::Save();
    ReportEvent(fmt::format("tier{}", wins), timeLeftByStatus());
}

void FirstTryChallengeManager::OnLevelStarted(const Level& level)
{
    if (level.mode() != LevelMode::STANDARD)
        return;
    m_isCollectedOnLastLevel = false;
    if (IsKnownAsActive(false)) {
        // Saved at once, since Init can recognise an interrupted level only from the stored flag.
        entry().isLevelStarted = true;
        Profile::Save();
    }
}

void FirstTryChallengeManager::OnLevelVictory(const Level& level)
{
    if (level.mode() != LevelMode::STANDARD)
        return;
    // Refreshed first, so that a win after the slot has run out does not count for the next one.
    RefreshStatus();
    if (!IsKnownAsActive(false))
        return;
    m_isCollectedOnLastLevel = true;
    SetConsecutiveWin(std::min(entry().consecutiveWins + 1, TIER_TARGET));
    entry().isLevelStarted = false;
    Profile::Save();
}

void FirstTryChallengeManager::OnLevelLost(bool ignoreStatus)
{
    ProfileFirstTryChallenge& saved = entry();
    // `saved` is a reference and shows the new slot once the refresh has replaced it, so the old
    // start is copied beforehand.
    const DateTime slot = saved.challengeStartTime;
    RefreshStatus();
    if (saved.challengeStartTime != slot) {
        // The run's slot ran out and the next one is stored: the loss belongs to neither.
        saved.isLevelStarted = false;
        return Profile::Save();
    }
    if (saved.consecutiveWins >= TIER_TARGET || !hasSlot())
        return;
    if (!ignoreStatus && !IsKnownAsActive(false))
        return;
    // Reported before isChallengeLost is set, so the player is still among the users left.
    ReportEvent("ended", timeLeftByStatus());
    SetLoseCooldown();
    saved.isChallengeLost = true;
    saved.isLevelStarted = saved.isChallengeStarted = false;
    Profile::Save();
}

bool FirstTryChallengeManager::ShouldHardThisLevel() const
{
    // A saved 5 makes the sixth level the harder one, as five wins are stored while it is played.
    return IsKnownAsActive(false) && entry().consecutiveWins == entry().hardeningConsecutiveLevelNum;
}

float FirstTryChallengeManager::hardeningMultiplier() const
{
    return ShouldHardThisLevel() ? entry().hardeningMultiplier : 1.f;
}

float FirstTryChallengeManager::hardeningAssist() const
{
    return ShouldHardThisLevel() ? entry().hardeningAssist : 0.f;
}

void FirstTryChallengeManager::ModifyLevelStart(const Level& level, LevelStartModifiers& modifiers) const
{
    if (level.mode() != LevelMode::STANDARD)
        return;
    modifiers.itemsMultiplier *= hardeningMultiplier();
    modifiers.assist += hardeningAssist();
}

// The result

void FirstTryChallengeManager::SaveWinningTime()
{
    // Needed besides marking the result as shown: a win leaves isChallengeStarted set, so without
    // a cooldown StoredSlotStatus would go on to ACTIVE.
    SetWinningCooldown();
    entry().isChallengeLost = false;
    Profile::Save();
}

Reward FirstTryChallengeManager::GetFinalReward(bool divide) const
{
    const std::vector<Reward> table = RewardManager::instance().GetRewards(REWARD_TABLE, true);
    const Reward prize = table.empty() ? Reward(Reward::Type::COIN, 0) : table.front();
    if (!divide)
        return prize;
    constexpr double SHARE_STEP = 5;
    // The bots that finish share with the player, hence + 1. A prize of 10000 with 6 winning bots
    // gives 7 * 5 = 35; 10000 / 35 is 285.7, rounded up to 286, and times 5 makes 1430 coins.
    const double sharers = (static_cast<double>(GetNumberOfWinners()) + 1) * SHARE_STEP;
    return {Reward::Type::COIN, ClampToInt(std::ceil(prize.amount / sharers) * SHARE_STEP)};
}

void FirstTryChallengeManager::ClaimFinalReward(const std::vector<Reward>& rewards, const Json& addedParameters)
{
    SaveAsOne([&] {
        MarkShowResults();
        RewardManager::instance().Claim(rewards, std::string(REWARD_TABLE), addedParameters);
    });
}

void FirstTryChallengeManager::MarkShowResults()
{
    // While offline, IsKnownAsActive and ShouldOpenScreenFromGamePlay go by lastOnlineStatus, so
    // setting the saved flag alone would not change their answer.
    if (status() == Status::OFFLINE) {
        // Closed for the player until the clock says otherwise.
        SetStatus(Status::NON_ACTIVE);
        SetStatus(Status::OFFLINE);
    }
    entry().didVisitedScreenAfterOver = true;
    Profile::Save();
}

void FirstTryChallengeManager::ReportEvent(std::string_view action, TimeSpan timeLeft) const
{
    const ProfileFirstTryChallenge& saved = entry();
    AnalyticsManager::ReportEvent("challenge",
        Json::Object(
            {{"challengeName", std::string(REWARD_TABLE)}, {"challengeID", saved.challengeEndTime.ToString("ddMMyyyy")},
                {"challengeProgress", saved.consecutiveWins}, {"challengeAction", std::string(action)},
                {"challengeTimeLeft", ClampToInt(RoundHalfEven(timeLeft.totalMinutes()))},
                {"firstTryUsersLeft", GetActivePlayersCount()}, {"challengeAttempt", saved.attemptsInEvent}}));
}

Json FirstTryChallengeManager::GetLevelStartedAnalyticsParams(const Level& level) const
{
    if (level.mode() != LevelMode::STANDARD || status() != Status::ACTIVE)
        return {};
    return Json::Object({{"firstTryProgress", ClampToInt(int64_t{entry().consecutiveWins} + 1)},
        {"firstTryRound", entry().attemptsInEvent}, {"firstTryHarder", ShouldHardThisLevel()}});
}

Json FirstTryChallengeManager::GetLevelEndedAnalyticsParams(const Level& level, bool /*victory*/) const
{
    return GetLevelStartedAnalyticsParams(level);
}

// The field

void FirstTryChallengeManager::CalculateBots()
{
    // Seeded from the slot's start, so every run within a slot draws from the same seed.
    Random random = Bots::SeededFor(entry().challengeStartTime);
    m_bots = FirstTryBots::Draw(random, entry().winnersAmountPerWeight, BotLooks(), NUM_OF_BOTS, TIER_TARGET);
}

void FirstTryChallengeManager::CalculateBotsIfMissing()
{
    if (m_bots.empty())
        CalculateBots();
}

FirstTryChallengePlayer FirstTryChallengeManager::GeneratePlayerData() const
{
    const ProfileServer& account = Profile::instance().server();
    return {.avatarId = account.avatarId(),
        .frameId = account.frameId(),
        .highestLevel = entry().consecutiveWins,
        .isUser = true};
}

int FirstTryChallengeManager::GetNumberOfWinners() const
{
    // A bot's highestLevel is the number of levels it clears, so only a full seven makes a winner.
    return ClampToInt(std::ranges::count_if(m_bots, [](const auto& bot) { return bot.highestLevel >= TIER_TARGET; }));
}

std::vector<FirstTryChallengePlayer> FirstTryChallengeManager::GetActiveBotsDetails() const
{
    std::vector<FirstTryChallengePlayer> active;
    std::ranges::copy_if(m_bots, std::back_inserter(active),
        [wins = entry().consecutiveWins](const auto& bot) { return bot.highestLevel >= wins; });
    return active;
}

int FirstTryChallengeManager::GetActivePlayersCount() const
{
    return Count(GetActiveBotsDetails()) + (entry().isChallengeLost ? 0 : 1);
}

std::vector<FirstTryChallengePlayer> FirstTryChallengeManager::GetBotsLossAtLastLevel(int current) const
{
    // At 3 wins this picks the bots with exactly 2. At 0 it looks for -1, which no bot has, so the
    // list is empty.
    const int64_t wins = current < 0 ? entry().consecutiveWins : current;
    std::vector<FirstTryChallengePlayer> fallen;
    std::ranges::copy_if(
        m_bots, std::back_inserter(fallen), [wins](const auto& bot) { return bot.highestLevel == wins - 1; });
    return fallen;
}

void FirstTryChallengeManager::LoadRemote(std::string_view data)
{
    // Cleared before parsing, so unreadable text brings the default weights back. Either way only
    // runs started later are affected, as a run keeps its saved copy.
    m_remoteWinnersPerWeight.clear();
    const std::optional<Json> parameter = Json::TryParse(data);
    if (!parameter || !parameter->isObject())
        return;
    for (const Json& weight : (*parameter)["winnersAmountPerWeight"]["winnersAmountPerWeightArr"].items())
        m_remoteWinnersPerWeight.push_back(weight.asFloat());
}

} // namespace rummage
