/*
 * Picks the dated event that runs now for the player's country, keeps its progress in the profile,
 * and turns collected items into tiers and tiers into chests. The events come from a JSON list
 * into which m_current is an index. The saved progress belongs to the event named by lastEventID
 * and starts over when another id takes its place. Init and RefreshOnline choose the event and set
 * the status; GetItemsForLevel then limits what a board offers, CollectItems adds to the progress,
 * and ClaimChest pays a filled tier and counts it through OnRewardCollected.
 */
#include "features/events/challenges/warmup/WarmUpChallengeManager.h"

#include "analytics/AnalyticsManager.h"
#include "base/Clock.h"
#include "base/JSONUtils.h"
#include "base/Utils.h"
#include "config/Config.h"
#include "economy/rewards/RewardManager.h"
#include "engine/values/Checked.h"
#include "features/events/challenges/ChallengeReport.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/SaveAsOne.h"
#include "profile/events/ProfileChallenges.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

using Status = WarmUpChallengeStatus;

// Works byte by byte. The lambda takes unsigned char because std::tolower is undefined for
// negative values, which a plain char can hold.
std::string Lower(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

WarmUpChallengeManager::WarmUpChallengeManager() : TimedFeatureManager("warmUpChallenge") { }

ProfileWarmUpChallenge& WarmUpChallengeManager::entry()
{
    return Profile::instance().warmUpChallenge();
}

void WarmUpChallengeManager::Init()
{
    // The list comes first because the search reads it. StartStatus must precede
    // CalculateCurrentEvent, which does nothing while the status is LOCKED.
    JSONUtils::TryLoad(PATH, [this] { Load(); });
    StartStatus();
    CalculateCurrentEvent();
    ListenForChanges();
    m_initialized = true;
}

void WarmUpChallengeManager::Load()
{
    m_events.clear();
    const Json file = JSONUtils::LoadResource(PATH);
    for (const Json& record : file["events"].items()) {
        // With the fallback DateTime::MIN as its end an event never runs, because RunsAt needs now
        // < endTime.
        WarmUpChallengeEvent event{.id = record["id"].asString(),
            .startTime = JSONUtils::DecodeDate(record["startTime"], DateTime::MIN),
            .endTime = JSONUtils::DecodeDate(record["endTime"], DateTime::MIN),
            .popupName = record["popupName"].asString(),
            .buttonPath = record["buttonPath"].asString(),
            .gamePlayIcon = record["gamePlayIcon"].asString(),
            .eventItemIcon = record["eventItemIcon"].asString(),
            .stringsKey = record["stringsKey"].asString(),
            .tutorialOverlayImages
            = {record["tutorialOverlayIcon2"].asString(), record["tutorialOverlayIcon3"].asString()},
            .rewardOverlayContainer = record["rewardOverlayContainer"].asString(),
            .isCollectionEvent = record["isCollectionEvent"].asBool(),
            .countryFilter = {}};
        for (const Json& country : record["countryFilter"].items())
            event.countryFilter.push_back(country.asString());
        // Progress, the seen popup and completion are all saved by id, so two events with one id
        // would share them. The throw leaves the records read before it in m_events.
        if (std::ranges::find(m_events, event.id, &WarmUpChallengeEvent::id) != m_events.end())
            throw JsonError(fmt::format("the event \"{}\" is listed twice", event.id));
        m_events.push_back(std::move(event));
    }
}

// The pointer goes into m_events, so loading the list again invalidates it. An event can be
// current while the status is NON_ACTIVE, as when its six chests are claimed.
const WarmUpChallengeEvent* WarmUpChallengeManager::currentEvent() const
{
    return m_current ? &m_events[*m_current] : nullptr;
}

// Finding the event

bool WarmUpChallengeManager::PassesCountryFilter(const WarmUpChallengeEvent& event) const
{
    if (forceAllowAllCountries || event.countryFilter.empty())
        return true;
    // An empty country code passes only events without a filter. Both sides are lowered, so "US"
    // in the list matches "us".
    const std::string country = Lower(AnalyticsManager::countryCode());
    return !country.empty() && std::ranges::any_of(event.countryFilter, [&](const std::string& allowed) {
        return Lower(allowed) == country;
    });
}

const WarmUpChallengeEvent* WarmUpChallengeManager::FirstRunning() const
{
    const DateTime now = Clock::utcNow();
    // When events overlap, the one listed first wins, whatever their start dates.
    const auto found = std::ranges::find_if(
        m_events, [&](const WarmUpChallengeEvent& event) { return event.RunsAt(now) && PassesCountryFilter(event); });
    return found != m_events.end() ? &*found : nullptr;
}

// Keeps the current event while it runs, otherwise takes the first one running. Progress is wiped
// only when the found id differs from the saved one, so a restart in the middle of an event loses
// nothing. If no event runs, the old progress stays in the profile.
void WarmUpChallengeManager::CalculateCurrentEvent()
{
    if (status() == Status::LOCKED || !Clock::isReady())
        return;
    if (const WarmUpChallengeEvent* current = currentEvent(); current && current->RunsAt(Clock::utcNow()))
        return;
    m_current.reset();
    const WarmUpChallengeEvent* found = FirstRunning();
    if (!found)
        return;
    // Must be set before Report, which reads the event through currentEvent().
    m_current = static_cast<size_t>(found - m_events.data());
    ProfileWarmUpChallenge& saved = entry();
    if (found->id != saved.lastEventID) {
        saved.lastEventID = found->id;
        saved.itemsCollected = 0;
        saved.tiersRewarded = 0;
        Profile::Save();
        m_endEventSent = false;
        // The time is worked out here because the status may not be ACTIVE yet, and
        // timeRemaining() would then give zero.
        Report("started", found->endTime - Clock::utcNow());
    }
}

void WarmUpChallengeManager::RefreshOnline(bool force)
{
    if (!m_current) {
        const double sinceLast = (DateTime::Now() - m_lastCalculate).totalSeconds();
        // A negative difference means that the device's clock was set back; without this test the
        // search would wait until the clock caught up.
        if (force || sinceLast > UPDATE_CALCULATE_INTERVAL || sinceLast < 0) {
            m_lastCalculate = DateTime::Now();
            CalculateCurrentEvent();
        }
        if (!m_current)
            return SetStatus(Status::NON_ACTIVE);
    }
    const WarmUpChallengeEvent& event = *currentEvent();
    const DateTime now = Clock::utcNow();
    // Comes before CalculateCurrentEvent below, which drops the finished event and with it the
    // data for the report.
    if (now > event.endTime && !m_endEventSent) {
        Report("ended", timeRemaining());
        m_endEventSent = true;
    }
    // The end is inclusive here, unlike in RunsAt. At exactly endTime the event is kept, so a
    // later refresh still finds it and can report "ended".
    if (event.startTime <= now && now <= event.endTime) {
        // tiersRewarded goes back to 0 when another event takes over, so completedChallenges is
        // what keeps a finished event closed if it becomes current again.
        const bool isComplete = entry().tiersRewarded >= NUM_OF_TIERS || entry().completedChallenges.contains(event.id);
        return SetStatus(isComplete ? Status::NON_ACTIVE : Status::ACTIVE);
    }
    if (now >= event.endTime || force)
        CalculateCurrentEvent();
    // Holds even if the search has just found a new event: that one turns ACTIVE on the next
    // refresh.
    SetStatus(Status::NON_ACTIVE);
}

void WarmUpChallengeManager::OnProfileRestored(bool success)
{
    if (!success)
        return;
    // The restored progress may belong to another event: look again, comparing with its `lastEventID`.
    m_current.reset();
    // Unlocking comes first, since no event is looked for while the status is LOCKED.
    TryToUnlock();
    RefreshStatus(true);
}

// Status

bool WarmUpChallengeManager::CanCollect() const
{
    const WarmUpChallengeEvent* event = currentEvent();
    return status() == Status::ACTIVE && event && entry().itemsCollected < GetMaxTierTarget()
        && entry().lastPopupShownEventID == event->id;
}

TimeSpan WarmUpChallengeManager::timeRemaining() const
{
    const WarmUpChallengeEvent* event = currentEvent();
    if (status() != Status::ACTIVE || !event)
        return TimeSpan::ZERO;
    return std::max(event->endTime - Clock::utcNow(), TimeSpan::ZERO);
}

// Only the last seen id is saved, so a new event makes its popup due without any reset.
bool WarmUpChallengeManager::IsGoingToShowPopup() const
{
    const WarmUpChallengeEvent* event = currentEvent();
    return isUnlocked() && status() == Status::ACTIVE && event && entry().lastPopupShownEventID != event->id;
}

bool WarmUpChallengeManager::HandleForceEventPopup()
{
    if (!IsGoingToShowPopup())
        return false;
    entry().lastPopupShownEventID = currentEvent()->id;
    Profile::Save();
    return true;
}

std::optional<std::string> WarmUpChallengeManager::buttonPath() const
{
    if (!Clock::isReady())
        return std::nullopt;
    // Asks the list rather than currentEvent(), because CalculateCurrentEvent picks nothing while
    // the feature is LOCKED and the locked button needs its look too.
    const WarmUpChallengeEvent* running = FirstRunning();
    return running ? std::optional(running->buttonPath) : std::nullopt;
}

bool WarmUpChallengeManager::shouldShowButtonLocked() const
{
    return status() == Status::LOCKED && isEnabled() && Clock::isReady() && FirstRunning();
}

// Tiers

int WarmUpChallengeManager::GetTierTarget(int tierIdx) const
{
    const WarmUpChallengeEvent* event = currentEvent();
    const bool isCollection = event && event->isCollectionEvent;
    // Keys count from 1: index 2 reads "targetTier3", or "targetCollectionTier3" for a collection
    // event. A missing key gives 0.
    const std::string key = fmt::format("{}{}", isCollection ? "targetCollectionTier" : "targetTier", tierIdx + 1);
    return Config::instance().GetValue(Key(key), 0);
}

// Targets are running totals, so a tier's size is the difference between neighbours: with targets
// 5 and 12, tier 1 holds 7. The result is negative if the configured targets fall, and callers
// have to allow for that.
int WarmUpChallengeManager::GetNumOfItemsDividedByTier(int tierIdx) const
{
    return ClampToInt(int64_t{GetTierTarget(tierIdx)} - (tierIdx > 0 ? GetTierTarget(tierIdx - 1) : 0));
}

// With targets 5 and 12 and 9 items collected, tier 0 gives 5, tier 1 gives 4 and tier 2 gives 0.
// The inner max keeps the upper bound from dropping below 0, which std::clamp doesn't allow.
int WarmUpChallengeManager::GetItemsCollectedOnTier(int tierIdx) const
{
    const int before = tierIdx > 0 ? GetTierTarget(tierIdx - 1) : 0;
    return ClampToInt(std::clamp<int64_t>(
        int64_t{entry().itemsCollected} - before, 0, std::max(GetNumOfItemsDividedByTier(tierIdx), 0)));
}

bool WarmUpChallengeManager::atLeastOneChestAvailable() const
{
    // The number of chests claimed is also the index of the next one, so chests are claimed in
    // order and several may be waiting at once.
    const int rewarded = entry().tiersRewarded;
    return rewarded < NUM_OF_TIERS && entry().itemsCollected >= GetTierTarget(rewarded);
}

std::vector<Reward> WarmUpChallengeManager::GetTierRewards(int tierIdx) const
{
    if (tierIdx < 0 || tierIdx >= NUM_OF_TIERS)
        return {};
    const WarmUpChallengeEvent* event = currentEvent();
    const bool isCollection = event && event->isCollectionEvent;
    const std::string table
        = fmt::format("{}{}", isCollection ? "warmUpCollectionTier" : "warmUpChallengeTier", tierIdx + 1);
    return RewardManager::instance().GetRewards(table);
}

std::vector<Reward> WarmUpChallengeManager::GetCurrentRewards() const
{
    // After the sixth claim tiersRewarded is 6, and the clamp keeps the answer at the last tier.
    return GetTierRewards(std::clamp(entry().tiersRewarded, 0, NUM_OF_TIERS - 1));
}

std::string WarmUpChallengeManager::challengeName() const
{
    const WarmUpChallengeEvent* event = currentEvent();
    if (event && event->isCollectionEvent)
        return "CollectionEvent";
    return fmt::format("{}WarmUp", event ? event->id : std::string());
}

// Play

int WarmUpChallengeManager::GetItemsForLevel()
{
    // The position in the list is the item count, so the eleven weights stand for 0 to 10 items. A
    // missing weight is 0.
    std::vector<float> weights;
    for (int count = 0; count <= MAX_ITEMS_IN_LEVEL; ++count)
        weights.push_back(Config::instance().GetValue(Key(fmt::format("itemCountWeight{}", count)), 0.0f));
    const int drawn = static_cast<int>(Utils::GetRandomIndexByWeight(weights));
    // A damaged save may hold any count.
    const int64_t room = int64_t{GetMaxTierTarget()} - entry().itemsCollected;
    // With a last target of 60 and 57 collected, a draw of 5 gives 3. A count already past the
    // target gives 0.
    m_itemsGenerated = static_cast<int>(std::max<int64_t>(std::min<int64_t>(drawn, room), 0));
    return m_itemsGenerated;
}

// Adds items up to the last target and reports the highest tier newly reached. Chests are not paid
// here; they wait for ClaimChest.
void WarmUpChallengeManager::CollectItems(int count)
{
    if (count < 1)
        return;
    ProfileWarmUpChallenge& saved = entry();
    const int before = saved.itemsCollected;
    const int after = static_cast<int>(std::min<int64_t>(int64_t{before} + count, GetMaxTierTarget()));
    std::optional<int> reached;
    for (int tier = 0; tier < NUM_OF_TIERS; ++tier) {
        const int target = GetTierTarget(tier);
        // The strict test on the left keeps a tier reached earlier from being reported again. With
        // targets 5 and 12, going from 3 to 13 crosses both, and only the second is reported.
        if (before < target && target <= after)
            reached = tier;
    }
    saved.itemsCollected = after;
    Profile::Save();
    OnWarmUpItemsCollected.Raise(count);
    if (reached) {
        Report(ChallengeReport::tier(*reached + 1), timeRemaining());
        if (*reached == NUM_OF_TIERS - 1)
            Report("ended", timeRemaining());
    }
}

// Chests

std::vector<Reward> WarmUpChallengeManager::ClaimChest()
{
    const WarmUpChallengeEvent* event = currentEvent();
    if (!event || !atLeastOneChestAvailable())
        return {};
    // Rolled once and kept, because another call would roll again and the returned list would
    // differ from what was granted.
    const std::vector<Reward> rewards = GetCurrentRewards();
    // Built before the claim is counted, while tiersRewarded + 1 is still the number of this
    // chest.
    const Json parameters = Json::Object(
        {{"challengeAction", ChallengeReport::tier(entry().tiersRewarded + 1)}, {"challengeName", challengeName()}});
    const std::string eventId = event->id;
    // Grant and count share one save, so that a chest can't be stored as paid but still claimable.
    SaveAsOne([&] {
        RewardManager::instance().Claim(rewards, "holidayWarmUp", parameters);
        OnRewardCollected(eventId);
    });
    return rewards;
}

void WarmUpChallengeManager::OnRewardCollected(const std::string& eventId)
{
    ProfileWarmUpChallenge& saved = entry();
    if (saved.lastEventID != eventId || saved.tiersRewarded >= NUM_OF_TIERS)
        return;
    // The completed id is kept apart from the tier count, which the next event resets.
    if (++saved.tiersRewarded == NUM_OF_TIERS)
        saved.completedChallenges.insert(eventId);
    Profile::Save();
}

// Analytics

void WarmUpChallengeManager::Report(std::string_view action, TimeSpan left) const
{
    const WarmUpChallengeEvent* event = currentEvent();
    ChallengeReport(challengeName())
        .progress(entry().itemsCollected)
        .id(event ? event->startTime : DateTime::MIN)
        .action(action)
        .wholeMinutesLeft(left)
        .Send();
}

Json WarmUpChallengeManager::GetLevelEndedAnalyticsParams(const Level& level, bool victory) const
{
    if (level.mode() != Level::Mode::STANDARD || status() != Status::ACTIVE)
        return {};
    const int collected = entry().itemsCollected;
    // Adds the level's items to the saved count, so this must run before CollectItems saves them:
    // 10 saved and 4 won give 14, but afterwards the 4 would count twice.
    const int progress = victory ? std::min(collected + currencyLevelCollectCount, GetMaxTierTarget()) : collected;
    return Json::Object({{"warmUpItemLevel", m_itemsGenerated}, {"warmUpItemCollected", currencyLevelCollectCount},
        {"warmUpProgress", progress}});
}

} // namespace rummage
