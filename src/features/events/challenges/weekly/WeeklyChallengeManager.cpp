/*
 * Holds the rules of the challenge: which one is current, when it ends, how items become tiers,
 * and how many items a level gets. Progress lives in the profile entry, while the level's own
 * count is kept in memory until the home panel has animated it. A level passes through Reset(),
 * item pickups, victory and completion; victory adds the count to the profile but leaves it
 * standing for the panel. The panel then reports the count done and claims full tiers one at a
 * time. An ended challenge only loses its id, and the empty id is what lets the home screen start
 * the next.
 */
#include "features/events/challenges/weekly/WeeklyChallengeManager.h"

#include "base/Clock.h"
#include "base/JSONUtils.h"
#include "base/Utils.h"
#include "config/Config.h"
#include "economy/rewards/RewardManager.h"
#include "engine/values/Checked.h"
#include "engine/values/Random.h"
#include "features/events/challenges/ChallengeReport.h"
#include "level/Level.h"
#include "level/items/ItemManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "profile/events/ProfileChallenges.h"
#include "segmentation/RemoteConfigManager.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

constexpr std::string_view PREFIX = "weeklyChallenge.";
constexpr int FIRST_LEVEL_ITEMS = 3;

std::string Key(std::string_view name)
{
    return fmt::format("{}{}", PREFIX, name);
}

} // namespace

ProfileWeeklyChallenge& WeeklyChallengeManager::entry()
{
    return Profile::instance().weeklyChallenge();
}

void WeeklyChallengeManager::Init()
{
    // The list comes first, because the expiry check and the remote goals below both need the
    // tiers to be present.
    JSONUtils::TryLoad(PATH, [this] { Load(); });
    Level::OnStarted.Subscribe(this, &WeeklyChallengeManager::OnLevelStarted);
    Level::OnVictory.Subscribe(this, &WeeklyChallengeManager::OnLevelVictory);
    Level::OnComplete.Subscribe(this, &WeeklyChallengeManager::OnLevelComplete);
    // Ends a challenge that ran out while the game was closed. If the clock is not ready yet this
    // does nothing, and the home panel tries again later.
    TryEndCurrentEvent();
    m_initialized = true;
    if (const RemoteConfigManager* remote = RemoteConfigManager::existing()) {
        if (const auto text = remote->allCachedGameParameters().Text("weeklyChallenge"))
            LoadRemote(*text);
    }
}

void WeeklyChallengeManager::Load()
{
    m_challenges.clear();
    m_tiers.clear();
    const Json file = JSONUtils::LoadResource(PATH);
    for (const Json& record : file["challenges"].items()) {
        // A record without a usable date falls back to the smallest date, whose week holds no
        // present day, so it is never picked by date.
        WeeklyChallengeProperties challenge{record["id"].asString(),
            JSONUtils::DecodeDate(record["startDate"], DateTime::MIN), record["goalItem"].asString(),
            record["uiPrefab"].asString(), record["isFixed"].asBool()};
        // The profile stores only the id, so two records with the same one could not be told
        // apart. The throw leaves the earlier challenges in the list, the tiers empty and OnLoaded
        // unraised.
        if (std::ranges::find(m_challenges, challenge.id, &WeeklyChallengeProperties::id) != m_challenges.end())
            throw JsonError(fmt::format("the challenge \"{}\" is listed twice", challenge.id));
        m_challenges.push_back(std::move(challenge));
    }
    for (const Json& record : file["tiers"].items())
        m_tiers.push_back({record["reward"].asString(), record["goalSize"].asInt()});
    OnLoaded.Raise();
}

void WeeklyChallengeManager::LoadRemote(std::string_view data)
{
    if (!m_cachedRemoteData.empty())
        return;
    // Stored before parsing, so a text that cannot be read also counts as the first one.
    m_cachedRemoteData = data;
    const auto parsed = Json::TryParse(data);
    if (!parsed)
        return;
    const auto targets = (*parsed)["weeklyItemsTarget"].items();
    // Goals are matched by position and the shorter list decides: two targets for three tiers
    // change the first two and leave the third at its built-in goal.
    for (size_t i = 0; i < targets.size() && i < m_tiers.size(); ++i)
        m_tiers[i].OverrideGoalSize(targets[i].asInt());
}

// Status

int WeeklyChallengeManager::minLevel() const
{
    return Config::instance().GetValue(Key("minimumLevel"), 0);
}

bool WeeklyChallengeManager::isUserLevel() const
{
    // One less than the minimum is enough: with a minimum of 10, a saved level of 9 passes.
    return Profile::instance().progress().savedLevel >= minLevel() - 1;
}

bool WeeklyChallengeManager::IsFeatureActive() const
{
    return Config::instance().GetValue(Key("enabled"), false) && isUserLevel();
}

bool WeeklyChallengeManager::locked() const
{
    // With a minimum of 10, a saved level of 9 stays locked until a challenge is active, while 10
    // and above are open with or without one.
    return !isUserLevel() || (Profile::instance().progress().savedLevel == minLevel() - 1 && !IsChallengeActive());
}

bool WeeklyChallengeManager::shouldShowFTUE() const
{
    return !entry().showedFTUE;
}

const WeeklyChallengeProperties* WeeklyChallengeManager::GetCurrentChallengeProperties() const
{
    const std::string& id = entry().currentChallengeId;
    const auto found = std::ranges::find(m_challenges, id, &WeeklyChallengeProperties::id);
    // Null both when no challenge is current and when the saved id is no longer in the list.
    return id.empty() || found == m_challenges.end() ? nullptr : &*found;
}

const WeeklyChallengeTierProperties* WeeklyChallengeManager::GetCurrentTierProperties() const
{
    if (m_tiers.empty())
        return nullptr;
    // After the last claim currentTier equals the tier count, and the clamp then yields the last
    // tier. Callers that need to know whether the ladder is finished must compare the index
    // themselves.
    return &m_tiers[static_cast<size_t>(std::clamp(entry().currentTier, 0, tierCount() - 1))];
}

// Leaves the date out on purpose of its callers: IsChallengeActive() and TryEndCurrentEvent() use
// it to keep an expired challenge open until its full tier is claimed. It cannot ask
// IsChallengeActive() in turn, as the two would call each other without end.
bool WeeklyChallengeManager::holdsFullTier() const
{
    const WeeklyChallengeTierProperties* tier = GetCurrentTierProperties();
    return IsFeatureActive() && GetCurrentChallengeProperties() && entry().currentTier < tierCount() && tier
        && entry().tierItemsCollected >= tier->goalSize;
}

bool WeeklyChallengeManager::IsChallengeActive() const
{
    if (!IsFeatureActive() || !GetCurrentChallengeProperties() || entry().currentTier >= tierCount())
        return false;
    // A tier filled by the last level before the end is still claimed on the home panel.
    return Clock::utcNow() < entry().endDate || levelItemsCollected >= 1 || holdsFullTier();
}

bool WeeklyChallengeManager::IsTierFull() const
{
    const WeeklyChallengeTierProperties* tier = GetCurrentTierProperties();
    return IsChallengeActive() && tier && entry().tierItemsCollected >= tier->goalSize;
}

bool WeeklyChallengeManager::IsDoubleItems() const
{
    // The level's own flag is taken at its start, so a period that runs out during play still
    // doubles that level's items to the end.
    return IsChallengeActive() && (m_isLevelDoubleItems || Clock::now() < entry().doubleItemsEndDate);
}

int WeeklyChallengeManager::CalcTotalTierItemsCollected() const
{
    // With goals of 10, 20 and 30, two tiers done and 4 items in the third, this gives 10 + 20 + 4
    // = 34. The sum is 64-bit so that it cannot overflow before it is clamped.
    int64_t total = entry().tierItemsCollected;
    for (int tier = 0; tier < std::min(entry().currentTier, tierCount()); ++tier)
        total += m_tiers[static_cast<size_t>(tier)].goalSize;
    return ClampToInt(total);
}

int WeeklyChallengeManager::CalcTotalTiersGoal() const
{
    int64_t total = 0;
    for (const WeeklyChallengeTierProperties& tier : m_tiers)
        total += tier.goalSize;
    return ClampToInt(total);
}

DayOfWeek WeeklyChallengeManager::GetStartDayOfWeek() const
{
    return Config::instance().GetValue(Key("isMondayStart"), false) ? DayOfWeek::MONDAY : DayOfWeek::FRIDAY;
}

DateTime WeeklyChallengeManager::CalcAndGetEndTime(DateTime now) const
{
    const auto nextStartDay = [this](DateTime from) {
        // Days forward to the start weekday, 0 if it is that day already: from Wednesday to Friday
        // 2, from Saturday to Friday 6.
        const int days = (static_cast<int>(GetStartDayOfWeek()) - static_cast<int>(from.dayOfWeek()) + 7) % 7;
        return from.AddDays(days);
    };
    const DateTime today = nextStartDay(now.date().AddHours(START_HOUR));
    // With a Friday start, Friday 10:00 gives the same day at 11:00. At 11:00 sharp or later that
    // instant is no longer ahead, so the search restarts from Saturday and finds the next Friday.
    return today > now ? today : nextStartDay(now.date().AddDays(1).AddHours(START_HOUR));
}

const WeeklyChallengeProperties* WeeklyChallengeManager::FindFixedEvent(DateTime now) const
{
    // Moves the changeover to the start hour, whatever time of that day the list gives. For a week
    // dated from Friday 00:00, Friday 09:00 is looked up as Thursday and still finds the week
    // before, while Friday 12:00 is looked up as Saturday and finds the new one.
    if (now.dayOfWeek() == GetStartDayOfWeek())
        now = now.AddDays(now.hour() < START_HOUR ? -1 : 1);
    const auto found = std::ranges::find_if(m_challenges, [now](const WeeklyChallengeProperties& challenge) {
        // Goes by the dates alone; isFixed plays no part here. Where weeks overlap, the first in
        // the list wins.
        return challenge.startDate < now && now < challenge.startDate.AddDays(NUM_OF_DAYS);
    });
    return found != m_challenges.end() ? &*found : nullptr;
}

// Looks only at isFixed, so a dated challenge without that mark can be drawn as well. Each call
// draws anew.
const WeeklyChallengeProperties* WeeklyChallengeManager::FindNonFixedEvent() const
{
    std::vector<const WeeklyChallengeProperties*> drawable;
    for (const WeeklyChallengeProperties& challenge : m_challenges) {
        if (!challenge.isFixed)
            drawable.push_back(&challenge);
    }
    return drawable.empty() ? nullptr
                            : drawable[static_cast<size_t>(Random::shared().Next(static_cast<int>(drawable.size())))];
}

bool WeeklyChallengeManager::IsGoingToShowPopup() const
{
    // Only asks whether some challenge could start. The one drawn here is dropped, and
    // TryStartNewEvent() may draw another.
    return Clock::isReady() && IsFeatureActive() && entry().currentChallengeId.empty()
        && (FindFixedEvent(Clock::utcNow()) || FindNonFixedEvent());
}

std::optional<Reward> WeeklyChallengeManager::CurrentTierReward() const
{
    const WeeklyChallengeTierProperties* tier = GetCurrentTierProperties();
    if (!tier)
        return std::nullopt;
    const std::vector<Reward> rewards = RewardManager::instance().GetRewards(tier->reward);
    return rewards.empty() ? std::nullopt : std::optional(rewards.front());
}

std::string WeeklyChallengeManager::GoalItemPicture() const
{
    const WeeklyChallengeProperties* challenge = GetCurrentChallengeProperties();
    const ItemProperties* item = challenge ? ItemManager::instance().GetProperties(challenge->goalItem) : nullptr;
    return item ? item->portrait : std::string();
}

// The home screen

bool WeeklyChallengeManager::HandlePopup()
{
    // The first-time explanation waits for the switch too: a hidden panel cannot end its animation.
    if (shouldShowFTUE() && isUserLevel() && IsFeatureActive()) {
        // A challenge is already running but the player has not had the introduction, so it is
        // shown without starting a new one.
        if (!entry().currentChallengeId.empty())
            return true;
    } else if (!IsFeatureActive() || !entry().currentChallengeId.empty()) {
        // Once introduced, a running challenge is not announced again; only a newly started one
        // is.
        return false;
    }
    if (!TryStartNewEvent())
        return false;
    // Makes the next level drawn give the fixed first number of items. Start() has already saved,
    // so this change needs a save of its own.
    entry().didGenerateItemsOnNewChallenge = false;
    Profile::Save();
    return true;
}

bool WeeklyChallengeManager::TryStartNewEvent()
{
    if (!Clock::isReady())
        return false;
    // A dated challenge takes precedence, and the random draw only fills weeks without one.
    const WeeklyChallengeProperties* challenge = FindFixedEvent(Clock::utcNow());
    if (!challenge)
        challenge = FindNonFixedEvent();
    if (!challenge)
        return false;
    Start(*challenge);
    return true;
}

void WeeklyChallengeManager::Start(const WeeklyChallengeProperties& challenge)
{
    // The reset comes first so that it cannot wipe the new id and end date, and the report comes
    // last because it reads both.
    entry().Reset();
    entry().currentChallengeId = challenge.id;
    entry().endDate = CalcAndGetEndTime(Clock::utcNow());
    Profile::Save();
    Report("started");
}

bool WeeklyChallengeManager::TryEndCurrentEvent()
{
    // True is returned only when a challenge was really ended, which callers use to decide on a
    // refresh. A full tier puts the end off until it has been claimed.
    if (entry().currentChallengeId.empty() || !Clock::isReady() || Clock::utcNow() < entry().endDate || holdsFullTier())
        return false;
    // Only the id is cleared. The tier and its items stay in the profile until Start() resets
    // them.
    entry().currentChallengeId.clear();
    Profile::Save();
    return true;
}

// Expects a full tier, as the panel checks before it claims; the goal is subtracted without
// another test.
void WeeklyChallengeManager::OnTierRewardCollected()
{
    const WeeklyChallengeTierProperties* tier = GetCurrentTierProperties();
    if (!tier)
        return;
    ProfileWeeklyChallenge& saved = entry();
    saved.tierItemsCollected -= tier->goalSize;
    // The surplus becomes the level's count again, so the panel plays it into the next tier: 13
    // items against a goal of 10 leave 3 to animate from 0.
    levelItemsCollected = saved.tierItemsCollected;
    // Runs before the index is raised and so adds 1. The report below reads the raised index, and
    // both name the same tier.
    RewardManager::instance().Claim(tier->reward, "weeklyChallenge",
        Json::Object({{"challengeAction", ChallengeReport::tier(saved.currentTier + 1)}}));
    ++saved.currentTier;
    Profile::Save();
    OnWeeklyTierIncrease.Raise(saved.currentTier);
    if (saved.currentTier < tierCount()) {
        Report(ChallengeReport::tier(saved.currentTier));
    } else {
        // After the last tier there is nothing left to fill, so the surplus is dropped. A count
        // left here would set the panel animating again.
        levelItemsCollected = 0;
        saved.tierItemsCollected = 0;
        Profile::Save();
    }
}

void WeeklyChallengeManager::OnLevelItemsCollectedAnimComplete()
{
    // A waiting count keeps the challenge active past its end date, so clearing it lets an expired
    // one end here, unless a full tier is still to be claimed.
    levelItemsCollected = 0;
    m_isLevelDoubleItems = false;
    if (!IsTierFull())
        TryEndCurrentEvent();
}

// A level

void WeeklyChallengeManager::Reset()
{
    m_isWon = false;
    levelItemsCollected = 0;
    m_isLevelDoubleItems = Clock::now() < entry().doubleItemsEndDate;
    GenerateItemsCountForLevel();
}

void WeeklyChallengeManager::GenerateItemsCountForLevel()
{
    // Without a ready clock the level gets no goal items, and the first-level number stays due for
    // a later one.
    if (!Clock::isReady()) {
        levelGeneretedItems = 0;
        return;
    }
    // The first level after a new challenge starts skips the draw and gets a fixed 3 items. The
    // flag is saved at once, so a restart does not grant them twice.
    if (!entry().didGenerateItemsOnNewChallenge) {
        entry().didGenerateItemsOnNewChallenge = true;
        Profile::Save();
        levelGeneretedItems = FIRST_LEVEL_ITEMS;
        return;
    }
    // The index drawn is the number of items itself, so weight 0 stands for a level without any. A
    // weight missing from the config counts as 0.
    std::vector<float> weights;
    for (int count = 0; count <= MAX_ITEMS_COUNT; ++count)
        weights.push_back(Config::instance().GetValue(Key(fmt::format("itemCountWeight{}", count)), 0.0f));
    levelGeneretedItems = static_cast<int>(Utils::GetRandomIndexByWeight(weights));
}

void WeeklyChallengeManager::OnItemCollected()
{
    if (IsChallengeActive())
        levelItemsCollected += IsDoubleItems() ? 2 : 1;
}

void WeeklyChallengeManager::GiveDoubleItemsReward(int minutes)
{
    ProfileWeeklyChallenge& saved = entry();
    // Extends from the later of now and the running end: 30 minutes given with 10 left last 40
    // minutes from now, and given after the period has run out they last 30.
    saved.doubleItemsEndDate = std::max(Clock::now(), saved.doubleItemsEndDate).AddMinutes(minutes);
}

void WeeklyChallengeManager::OnLevelStarted()
{
    m_isWon = false;
    levelItemsCollected = 0;
    m_isLevelDoubleItems = Clock::now() < entry().doubleItemsEndDate;
}

void WeeklyChallengeManager::OnLevelVictory()
{
    // Items in hand keep the challenge active, so a level begun before the end and won after it
    // still counts. If it is not active, m_isWon stays false and OnLevelComplete() drops the
    // count.
    if (!IsChallengeActive())
        return;
    m_isWon = true;
    // levelItemsCollected is left as it is, because the home panel needs it to work out where its
    // bar starts.
    entry().tierItemsCollected = ClampToInt(int64_t{entry().tierItemsCollected} + levelItemsCollected);
    Profile::Save();
    OnWeeklyItemsCollected.Raise(levelItemsCollected);
}

void WeeklyChallengeManager::OnLevelComplete()
{
    // Has to come after the victory handler, which sets m_isWon. A lost level's items never
    // reached the profile, and clearing them keeps the panel from animating them.
    if (!m_isWon)
        levelItemsCollected = 0;
    m_isWon = false;
}

void WeeklyChallengeManager::AddLevelAnalytics(Json& parameters) const
{
    // Items are counted by twos while doubled, so halving restores the number picked up: a count
    // of 6 is reported with a base of 3.
    const bool isDouble = IsDoubleItems();
    parameters.Set("levelTotalSeasonalItems", levelGeneretedItems)
        .Set("levelSeasonalItemsCollected", levelItemsCollected)
        .Set("levelSeasonalItemsCollectedBase", isDouble ? levelItemsCollected / 2 : levelItemsCollected)
        .Set("levelDoubleSeasonalItems", isDouble);
}

void WeeklyChallengeManager::Report(std::string_view action) const
{
    // Progress is the sum over the whole ladder, not the current tier's items, so it does not fall
    // back when a tier is claimed.
    ChallengeReport("weeklyChallenge")
        .progress(CalcTotalTierItemsCollected())
        .id(entry().currentChallengeId)
        .action(action)
        .minutesLeft(entry().endDate - Clock::utcNow())
        .Send();
}

} // namespace rummage
