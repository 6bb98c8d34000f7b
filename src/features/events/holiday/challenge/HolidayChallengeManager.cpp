/*
 * Runs the challenge: it takes one from the schedule when its window is open, copies it into the
 * profile and leads the player through its steps. Init reads the details, reloads a saved run and
 * calls CheckEvent, which Update and RefreshOnline later repeat to end a run or start the next.
 * Items of a level gather in m_currencyCollectCount, and a victory adds them to the saved
 * currency, which is measured against the current step's target. ProceedToNextStep then opens the
 * next step, and past the last one the status becomes DONE until the end time.
 */
#include "features/events/holiday/challenge/HolidayChallengeManager.h"

#include "analytics/AnalyticsManager.h"
#include "backend/OnlineTimeManager.h"
#include "base/Clock.h"
#include "base/JSONUtils.h"
#include "config/Config.h"
#include "economy/rewards/RewardManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/values/Checked.h"
#include "engine/values/Format.h"
#include "features/events/holiday/HolidayItemCount.h"
#include "level/Level.h"
#include "level/data/LevelProperties.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "profile/events/ProfileHolidayEvents.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

using Status = HolidayChallengeManager::Status;

bool IsLive(Status status)
{
    return status == Status::ACTIVE || status == Status::DONE;
}

/// The file of the level of that index from 0, the last of `levelCount` for any index past it.
std::string LevelPath(const std::string& pathFormat, int levelCount, int index)
{
    // File numbers start at 1. With 30 levels, index 4 gives file 5, index 45 gives file 30 and a
    // negative index gives file 1. A count of 0 gives file 1 as well.
    const int number = index < 0 ? 1 : std::min(index, std::max(levelCount, 1) - 1) + 1;
    return Format(pathFormat, number);
}

std::optional<LevelProperties> LoadLevel(const std::string& pathFormat, int levelCount, int index)
{
    const std::string path = LevelPath(pathFormat, levelCount, index);
    // An unreadable level is logged and becomes an empty result, which callers must be ready for.
    try {
        return LevelProperties::FromResource(path);
    } catch (const std::exception& failure) {
        Log::Warning("[HolidayChallenge] The challenge level {} cannot be read: {}", path, failure.what());
        return std::nullopt;
    }
}

} // namespace

HolidayChallengeManager::HolidayChallengeManager() : TimedFeatureManager("holidayChallenges") { }

HolidayChallengeManager::~HolidayChallengeManager() = default;

ProfileHolidayChallenge& HolidayChallengeManager::saved()
{
    return Profile::instance().holidayChallenge();
}

void HolidayChallengeManager::Init()
{
    m_stepNumForLevel = saved().currentStepNum;
    try {
        m_properties = std::make_unique<HolidayChallengeProperties>(DETAILS_PATH);
        // A run that goes on needs its data loaded here, since CheckEvent loads data just for a
        // challenge that it starts.
        if (saved().isEventRunning)
            InitCurrentEventData({});
        CheckEvent();
    } catch (const std::exception& failure) {
        Log::Error("[HolidayChallenge] The details cannot be read: {}", failure.what());
        // Without details m_initialized stays false, so Update makes no checks and lookups by id
        // give null.
        m_properties.reset();
        return;
    }
    StartStatus();
    Level::OnVictory.Subscribe(this, &HolidayChallengeManager::OnLevelVictory);
    ListenForRestores();
    m_initialized = true;
}

bool HolidayChallengeManager::InitCurrentEventData(std::string_view id)
{
    // An empty id stands for the challenge saved in the profile.
    const std::string challenge(id.empty() ? std::string_view(saved().currentChallengeID) : id);
    // Lowered before the load, so that a failure leaves it false and the home button hidden rather
    // than showing the data of another challenge.
    m_isCurrentEventLoad = false;
    try {
        m_properties->LoadEventData(JSONUtils::LoadResource(Format(EVENT_PATH, challenge)));
    } catch (const std::exception& failure) {
        Log::Warning("[HolidayChallenge] The challenge {} cannot be read: {}", challenge, failure.what());
        return false;
    }
    m_isCurrentEventLoad = true;
    // Raised after the flag is set, because the listeners ask isCurrentEventLoad.
    OnEventLoaded.Raise();
    return true;
}

bool HolidayChallengeManager::isUnlocked() const
{
    return isEnabled() && Profile::instance().progress().savedLevel >= minimumLevel();
}

TimeSpan HolidayChallengeManager::timeRemaining() const
{
    if (!IsLive(status()))
        return TimeSpan::ZERO;
    return std::max(TimeSpan::ZERO, saved().endTime - Clock::utcNow());
}

bool HolidayChallengeManager::hasEnded() const
{
    // A profile without a challenge counts as ended too, whatever the status still says.
    return saved().currentChallengeID.empty() || status() == Status::OVER;
}

TimeSpan HolidayChallengeManager::timeRemainingSavedChallenge() const
{
    return std::max(TimeSpan::ZERO, saved().savedExpirationTime - Clock::utcNow());
}

bool HolidayChallengeManager::shouldShowButtonLocked() const
{
    // For a player below the unlock level the schedule itself is asked, both ends of a window
    // included.
    if (status() != Status::LOCKED || !Clock::isReady() || !m_properties)
        return false;
    const DateTime now = Clock::utcNow();
    return std::ranges::any_of(m_properties->challengesTimeSchedule,
        [now](const HolidayChallengeSchedule& entry) { return entry.startTime <= now && now <= entry.endTime; });
}

const HolidayChallengeSchedule* HolidayChallengeManager::GetChallengeTimeProperties(std::string_view id) const
{
    if (!m_initialized || id.empty())
        return nullptr;
    return m_properties->Find(id);
}

void HolidayChallengeManager::Update()
{
    if (m_initialized && status() != Status::OFFLINE) {
        m_eventCheck.Count(Time::deltaTime());
        // While the status is LOCKED the due check is made here; RefreshOnline makes it for the
        // online states.
        if (status() == Status::LOCKED && m_eventCheck.hasIntervalPassed())
            CheckEvent();
    }
    TimedFeatureManager::Update();
}

void HolidayChallengeManager::RefreshOnline(bool)
{
    // Comes before the status is derived, because the check may end the saved run or start
    // another, and the status follows from the saved times and step.
    if (m_eventCheck.TakeRefreshDue())
        CheckEvent();
    const DateTime now = Clock::utcNow();
    const ProfileHolidayChallenge& entry = saved();
    // Within the saved window, step 11 of ten gives DONE and any earlier step ACTIVE. Outside the
    // window the status is OVER.
    if (entry.startTime <= now && now <= entry.endTime)
        SetStatus(entry.currentStepNum > MAX_STEPS ? Status::DONE : Status::ACTIVE);
    else
        SetStatus(Status::OVER);
}

void HolidayChallengeManager::CheckEvent()
{
    EventCheck::LookAtSavedRun(
        saved().isEventRunning, saved().endTime, true, [this] { EndCurrentEvent(); }, [this] { TryStartNewEvent(); });
    // The interval is counted anew from this check, whoever asked for it.
    m_eventCheck.Restart();
}

void HolidayChallengeManager::TryStartNewEvent()
{
    if (!Clock::isReady())
        return;
    const DateTime now = Clock::utcNow();
    for (const HolidayChallengeSchedule& challenge : m_properties->challengesTimeSchedule) {
        // The load comes last in the condition, so data is read just for a challenge whose window
        // is open. If that fails, the search goes on with the next entry.
        if (now < challenge.startTime || now > challenge.endTime || !InitCurrentEventData(challenge.id))
            continue;
        ProfileHolidayChallenge& entry = saved();
        entry.endTime = challenge.endTime;
        // The run starts now and not at the schedule's start, while its end stays that of the
        // schedule. A player who joins late therefore has less time.
        entry.startTime = now;
        entry.currentChallengeID = challenge.id;
        entry.currentStepNum = 1;
        // The level count and path are copied into the profile, where GetLevelProperties reads
        // them for the running challenge.
        entry.totalLevelsCount = challenge.levelCount;
        entry.levelsPath = challenge.levelPathFormat;
        entry.isEventRunning = true;
        entry.didFogReveal = entry.didRecieveObjectiveRewards = entry.didConsumeLevelOption = false;
        entry.didShowTutorialOnScreen = entry.didConsumeSavedLevelOption = false;
        // Step 0 means that no step is kept in reserve; IsSavedChallengeAvailable asks for 1 or
        // more.
        entry.savedChallengeStepNum = 0;
        entry.savedExpirationTime = DateTime::MIN;
        m_stepNumForLevel = 1;
        Profile::Save();
        ReportActionEvent("started");
        return;
    }
}

void HolidayChallengeManager::EndCurrentEvent()
{
    // Reported before the reset, as the report takes the name and the currency from the saved run.
    ReportActionEvent("ended");
    saved().Reset();
    Profile::Save();
}

void HolidayChallengeManager::ForceEndCurrentEvent()
{
    // With no challenge running there is nothing to end, and no "ended" to report.
    if (saved().isEventRunning)
        EndCurrentEvent();
}

void HolidayChallengeManager::OnProfileRestored(bool success)
{
    if (!success)
        return;
    // The restored profile may hold another step and another challenge, so both the step and the
    // loaded data follow it before the status is worked out again.
    m_stepNumForLevel = saved().currentStepNum;
    if (saved().isEventRunning)
        InitCurrentEventData({});
    TryToUnlock();
    RefreshStatus();
}

void HolidayChallengeManager::CheatSetChallenge(std::string_view id)
{
    const HolidayChallengeSchedule* challenge = GetChallengeTimeProperties(id);
    if (!challenge)
        return;
    const DateTime now = Clock::utcNow();
    // A challenge whose window is already open needs no move of the clock.
    if (challenge->startTime < now && now < challenge->endTime)
        return;
    OnlineTimeManager& clock = OnlineTimeManager::instance();
    // Moves the clock to one second after the start: at 12:00, a start at 15:00 adds 3 hours and 1
    // second to the offset. For a challenge in the past the offset shrinks.
    clock.setOffset(clock.offset() + (challenge->startTime + TimeSpan::FromSeconds(1) - now));
    CheckEvent();
}

// Steps

int HolidayChallengeManager::GetCurrencyTargetForStepIdx(int stepIndex) const
{
    if (!m_properties)
        return 0;
    // Indexes count from 0 and are held to the table, so after the last step the target is still
    // that of step ten.
    return m_properties->currencyTargetPerStep[size_t(std::clamp(stepIndex, 0, MAX_STEPS - 1))];
}

int HolidayChallengeManager::currentStepTarget() const
{
    return GetCurrencyTargetForStepIdx(saved().currentStepNum - 1);
}

int HolidayChallengeManager::HowMuchMoreCurrencyNeeded() const
{
    // Adds up the targets from the current step to the last and takes off what is saved. If steps
    // 9 and 10 need 20 and 30, a player on step 9 with 5 needs 45. Past the last step nothing is
    // added and the result is 0. The sum is kept in 64 bits so that it cannot overflow on the way.
    int64_t needed = 0;
    for (int step = std::max(saved().currentStepNum, 1); step <= MAX_STEPS; ++step)
        needed += GetCurrencyTargetForStepIdx(step - 1);
    return static_cast<int>(std::max<int64_t>(0, needed - saved().currency.value()));
}

bool HolidayChallengeManager::IsSavedChallengeAvailable() const
{
    return saved().savedChallengeStepNum >= 1 && timeRemainingSavedChallenge() > TimeSpan::ZERO;
}

bool HolidayChallengeManager::IsFromSavedChallenge() const
{
    // With the current target unmet, the step's own level has not been earned, so a waiting level
    // can only be the one in reserve.
    return saved().currency.value() < currentStepTarget();
}

int HolidayChallengeManager::pendingLevelStep() const
{
    // On step 5 with the target unmet and step 4 in reserve this gives 4; with the target met it
    // gives 5. No reserve is 0, which is raised to 1.
    return std::max(1, IsFromSavedChallenge() ? saved().savedChallengeStepNum : saved().currentStepNum);
}

void HolidayChallengeManager::ProceedToNextStep()
{
    ProfileHolidayChallenge& entry = saved();
    // These flags belong to the step that is being left. Kept, they would make the new step look
    // already opened or paid.
    entry.didFogReveal = entry.didConsumeLevelOption = entry.didRecieveObjectiveRewards = false;
    entry.ResetCurrencies();
    ++entry.currentStepNum;
    Profile::Save();
    m_stepNumForLevel = entry.currentStepNum;
    // Set at once, so that the last step shows as done without waiting for the next RefreshOnline.
    if (entry.currentStepNum > MAX_STEPS && status() == Status::ACTIVE)
        SetStatus(Status::DONE);
}

void HolidayChallengeManager::SaveChallengeStep(bool forceSave)
{
    // A step in reserve that has not expired is kept, unless the caller insists on replacing it.
    if (IsSavedChallengeAvailable() && !forceSave)
        return;
    ProfileHolidayChallenge& entry = saved();
    entry.savedChallengeStepNum = entry.currentStepNum;
    // The reserve does not outlast the challenge: if that ends sooner than the full number of
    // hours, its end is taken.
    entry.savedExpirationTime
        = std::min(Clock::utcNow() + TimeSpan::FromHours(HOURS_FOR_SAVED_CHALLENGE_EXPIRE), entry.endTime);
    Profile::Save();
}

void HolidayChallengeManager::FinishedSaveChallengeLevel()
{
    ProfileHolidayChallenge& entry = saved();
    entry.didConsumeSavedLevelOption = false;
    entry.savedChallengeStepNum = 0;
    entry.savedExpirationTime = DateTime::MIN;
    Profile::Save();
}

// Challenge levels

int HolidayChallengeManager::GetChallengeLevelNumCalculatedByDifficulty() const
{
    // Counts from 1 through all difficulties: step 3 of difficulty 2 is 13 with ten steps.
    // Difficulties 0 and 1 both give the plain step.
    return m_stepNumForLevel + MAX_STEPS * std::max(0, saved().selectedChallengeDifficulty - 1);
}

std::pair<int, int> HolidayChallengeManager::GetDifficultyAndStepCalculatedByChallengeLevel(int levelIndex)
{
    // Takes an index from 0, one less than the number above: index 12 gives difficulty 2, step 3.
    return {levelIndex / MAX_STEPS + 1, levelIndex % MAX_STEPS + 1};
}

std::optional<LevelProperties> HolidayChallengeManager::GetLevelProperties(int index) const
{
    if (!m_initialized || !isUnlocked() || !saved().isEventRunning)
        return std::nullopt;
    return LoadLevel(saved().levelsPath, saved().totalLevelsCount, index);
}

std::string HolidayChallengeManager::GetLevelPath(std::string_view challengeID, int index) const
{
    const HolidayChallengeSchedule* challenge = GetChallengeTimeProperties(challengeID);
    return challenge ? LevelPath(challenge->levelPathFormat, challenge->levelCount, index) : "";
}

std::optional<LevelProperties> HolidayChallengeManager::GetLevelProperties(
    std::string_view challengeID, int index) const
{
    const HolidayChallengeSchedule* challenge = GetChallengeTimeProperties(challengeID);
    // This form reads the schedule entry, so unlike the one above it needs neither an unlocked
    // player nor a running challenge.
    if (!challenge)
        return std::nullopt;
    return LoadLevel(challenge->levelPathFormat, challenge->levelCount, index);
}

void HolidayChallengeManager::OnChallengeLevelVictory()
{
    Profile::Save();
}

// Rewards

std::vector<Reward> HolidayChallengeManager::GetRewardsForStep(const std::string& stepText) const
{
    return RewardManager::instance().GetRewards(Format(REWARD_STEP_FORMAT, stepText), true);
}

std::vector<Reward> HolidayChallengeManager::GetRewardsChallengeLevel(
    const std::string& levelText, int difficulty) const
{
    // 0 stands for the difficulty that the player has chosen. The clamp below also covers a
    // profile in which none has been chosen.
    if (difficulty == 0)
        difficulty = saved().selectedChallengeDifficulty;
    difficulty = std::clamp(difficulty, 1, DIFFICULTIES_AMOUNT);
    return RewardManager::instance().GetRewards(Format(REWARD_CHALLENGE_LEVEL_FORMAT, levelText, difficulty), true);
}

void HolidayChallengeManager::ClaimObjectiveRewards(const std::vector<Reward>& rewards, const Json& parameters)
{
    // Marked before the claim, so that a profile written from then on already counts the rewards
    // as taken.
    saved().didRecieveObjectiveRewards = true;
    RewardManager::instance().Claim(rewards, "holidaytier", parameters);
    Profile::Save();
}

void HolidayChallengeManager::ClaimChallengeLevelRewards(const std::vector<Reward>& rewards, const Json& parameters)
{
    // Takes back the win that was noted on the return from the level, so that it is paid once.
    saved().didWinChallengeLevel = false;
    RewardManager::instance().Claim(rewards, "holidaylevel", parameters);
    Profile::Save();
}

// The home panel

bool HolidayChallengeManager::IsGoingToShowPopup() const
{
    return isUnlocked() && status() == Status::ACTIVE && m_isCurrentEventLoad && !saved().showedStartPopup;
}

bool HolidayChallengeManager::HandleStartPopup()
{
    if (!IsGoingToShowPopup())
        return false;
    saved().showedStartPopup = true;
    Profile::Save();
    return true;
}

bool HolidayChallengeManager::IsGoingToMoveToScreen() const
{
    const ProfileHolidayChallenge& entry = saved();
    // A met target calls for the screen unless the player has already left this very step waiting.
    // The two flags for a consumed level option call for it regardless.
    const bool isTargetNews
        = entry.currency.value() >= currentStepTarget() && m_leftWaitingStep != entry.currentStepNum;
    return status() == Status::ACTIVE && m_isCurrentEventLoad
        && (entry.didConsumeLevelOption || entry.didConsumeSavedLevelOption || isTargetNews);
}

void HolidayChallengeManager::LeaveWaitingLevel()
{
    // Remembers the step and not just the fact, so that the next step's met target is news again.
    m_leftWaitingStep = saved().currentStepNum;
}

// Standard levels

bool HolidayChallengeManager::CanCollectItems() const
{
    // Items wait for the intro popup, so the player does not meet them on a board before the
    // challenge has been introduced.
    return status() == Status::ACTIVE && saved().showedStartPopup;
}

int HolidayChallengeManager::GeneratesItemsCountForLevel()
{
    // Without the configured multiplier the default of 0 gives no items. A drawn 3 at a multiplier
    // of 1.5 is 4.5 and gives 4.
    m_currencyGeneratedCount = DrawHolidayItemCount(
        m_properties->itemsInLevelWeights, Config::instance().GetValue(Key("itemsGeneratedMultiplier"), 0.f));
    return m_currencyGeneratedCount;
}

void HolidayChallengeManager::OnItemCollect(LevelBadge badge)
{
    // The count is of currency, not of items: four items on a HARD level make 8, on an EXTREME one
    // 12.
    m_currencyCollectCount += badge == LevelBadge::EXTREME ? 3 : badge == LevelBadge::HARD ? 2 : 1;
}

void HolidayChallengeManager::OnLevelVictory(Level& /*level*/)
{
    if (m_currencyCollectCount < 1 || status() == Status::DONE)
        return;
    // The level's count is not cleared here, because the level-complete counter and the home
    // button's earnings still read it after the win.
    saved().currency += m_currencyCollectCount;
    Profile::Save();
    OnHolidayItemsCollected.Raise(m_currencyCollectCount);
}

// Analytics

void HolidayChallengeManager::ReportActionEvent(const std::string& action) const
{
    // From the saved end: a challenge starts before its status is derived, which would count its time as none.
    const TimeSpan left = std::max(TimeSpan::ZERO, saved().endTime - Clock::utcNow());
    AnalyticsManager::ReportEvent("challenge",
        Json::Object({
            {"challengeName", saved().currentChallengeID},
            {"challengeProgress", saved().currency.value()},
            {"challengeAction", action},
            {"challengeTimeLeft", static_cast<float>(left.totalMinutes())},
        }));
}

void HolidayChallengeManager::ReportLevelTierEvent(int target) const
{
    Json parameters = Json::Object({
        {"gameName", saved().currentChallengeID},
        {"miniGameLevel", saved().currentStepNum},
        {"holidayLevelTarget", target},
    });
    // The two fields on the reserve are sent just while there is one that has not expired.
    if (IsSavedChallengeAvailable()) {
        parameters.Set("holidayTierReserve", saved().savedChallengeStepNum);
        parameters.Set("holidayTierReserveLeft", static_cast<float>(timeRemainingSavedChallenge().totalMinutes()));
    }
    AnalyticsManager::ReportEvent("holidayLevelTier", std::move(parameters));
}

Json HolidayChallengeManager::GetLevelStartedAnalyticsParams(const Level& level) const
{
    if (!level.isChallengeLevel())
        return {};
    return Json::Object({
        {"levelHardness", saved().selectedChallengeDifficulty},
        {"gameName", saved().currentChallengeID},
        {"miniGameLevel", saved().currentStepNum},
    });
}

Json HolidayChallengeManager::GetLevelEndedAnalyticsParams(const Level& level, bool victory) const
{
    if (level.isChallengeLevel())
        return GetLevelStartedAnalyticsParams(level);
    // Expects to be asked before OnLevelVictory has added the items, or a win would count them
    // twice. With 20 saved and 6 collected, a win reports 26 and a loss 20. The sum is made in 64
    // bits and then held to the range of int.
    return Json::Object({
        {"holidayItemCollected", m_currencyCollectCount},
        {"holidayProgress", ClampToInt(int64_t{saved().currency} + (victory ? m_currencyCollectCount : 0))},
        {"holidayItemLevel", m_currencyGeneratedCount},
    });
}

} // namespace rummage
