/*
 * Works out the player's source, engagement, habit and prediction segments from purchases,
 * campaign, country, configuration and server texts, and keeps them in the profile's segmentation
 * record. Init fills in what is missing and then listens for configuration changes and finished
 * syncs. All these paths end in the static setters, which write and save the profile and, except
 * for the random subgroup, raise an event on a change. Some helpers change other profile fields
 * first and rely on SetSourceSegment to save them.
 */
#include "segmentation/SegmentationManager.h"

#include "analytics/SegmentTexts.h"
#include "analytics/attribution/AppsFlyerInitializer.h"
#include "analytics/attribution/ConversionData.h"
#include "backend/FeatureManagerBase.h"
#include "backend/UserCountryFinder.h"
#include "backend/cloud/SaveProgressManager.h"
#include "base/Clock.h"
#include "base/Utils.h"
#include "config/Config.h"
#include "engine/values/Checked.h"
#include "engine/values/Random.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/purchases/ProfilePurchases.h"
#include "profile/purchases/ProfileWebShop.h"
#include "profile/records/StorePayout.h"
#include "segmentation/SourceRules.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace rummage {
namespace {

ProfileSegmentation& Saved()
{
    return Profile::instance().segmentation();
}

template <class T>
void SaveAndAnnounce(T& stored, T value, const Event<T>& onChanged)
{
    // std::exchange stores the new value and returns the old one, so this compares old with new.
    // The save comes before the event and happens even without a change.
    const bool changed = std::exchange(stored, value) != value;
    Profile::Save();
    if (changed)
        onChanged.Raise(value);
}

// Saves nothing when the value is the same. Whatever else the caller has changed in the profile is
// then not saved either.
template <class T>
void ChangeIfDifferent(T& stored, T value, const Event<T>& onChanged)
{
    if (stored != value)
        SaveAndAnnounce(stored, value, onChanged);
}

void DetermineSourceSegment()
{
    // A recorded purchase wins over campaign and country. Free web shop gifts count here too,
    // until CheckAndFixFreeWebshopGiftsPaySegmentIssue has removed them.
    const bool hasPaid = SegmentationManager::totalPurchaseCount() > 0;
    SegmentationManager::SetSourceSegment(
        hasPaid ? SourceSegment::PAY : SourceSegmentOf(Saved().originCampaign, Saved().countryCode));
}

void OnCountryFound(const std::string& countryCode)
{
    // The country must be stored first, because the segment is worked out from it.
    // SetSourceSegment, at the end of that path, saves both.
    Saved().countryCode = ToLower(countryCode);
    DetermineSourceSegment();
}

void HandleAttribution(const std::string& text)
{
    const auto data = Json::TryParse(text);
    // Text that is not a JSON object leaves origin and segment as they were.
    if (!data || !data->isObject())
        return;
    Saved().originChannel = ConversionData::Channel(*data);
    Saved().originCampaign = (*data)["campaign"].asString();
    DetermineSourceSegment();
}

/// Free gifts recorded as purchases must not make a payer.
void CheckAndFixFreeWebshopGiftsPaySegmentIssue()
{
    const auto isGift = [](const WebShopPurchaseData& purchase) { return purchase.price == Decimal(); };
    // The gifts go first, so that the count below no longer includes them. The setters save the
    // shortened list along with the segment; the last branch saves it when the segment stays.
    const bool hadGifts = std::erase_if(Profile::instance().webShop().previousPurchases, isGift) > 0;
    if (SegmentationManager::totalPurchaseCount() > 0)
        SegmentationManager::SetSourceSegment(SourceSegment::PAY);
    else if (hadGifts && Saved().sourceSegment == SourceSegment::PAY)
        SegmentationManager::SetSourceSegment(SourceSegment::ORG);
    else if (hadGifts)
        Profile::Save();
}

/// An empty text leaves the segment alone; one that names no member makes it unknown.
template <class Segment>
void DetermineFromConfig(std::string_view key, void (*set)(Segment))
{
    const std::string text = Config::instance().GetValue<std::string>(key);
    if (text.empty())
        return;
    Segment named = Segment::UNKNOWN;
    for (const Segment segment : EnumValues<Segment>()) {
        if (SegmentText(segment) == Utils::NormalizedString(text))
            named = segment;
    }
    set(named);
}

void DetermineEngagementSegment()
{
    DetermineFromConfig("segmentation.playerEngagement", SegmentationManager::SetEngagementSegment);
}

void DetermineHabitSegment()
{
    DetermineFromConfig("segmentation.playerHabit", SegmentationManager::SetHabitSegment);
}

void DeterminePredictionPayer()
{
    DetermineFromConfig("segmentation.userPredictionPayer", SegmentationManager::SetPredictionPayer);
}

void OnConfigEntryChanged(const std::string& key)
{
    // Without lower case, the capital E in "segmentation.playerEngagement" would hide the word
    // "engagement". A key that merely shares a word only causes another read, which ends without a
    // save if the segment is the same.
    const std::string name = ToLower(key);
    if (Contains(name, "engagement"))
        DetermineEngagementSegment();
    if (Contains(name, "habit"))
        DetermineHabitSegment();
    if (Contains(name, "prediction"))
        DeterminePredictionPayer();
}

void OnSyncFinished(bool success, const SaveProgressManager::SyncResult& result)
{
    // A restored profile may come without random identifiers; those still 0 are drawn now.
    if (success && result.isDataRestored)
        SegmentationManager::TryGenerateRandomGroupID();
}

void BecomePayer()
{
    // Set before the segment, because SetSourceSegment does the saving, even for a player who is
    // PAY already.
    Saved().lastPurchaseDate = Clock::utcNow();
    SegmentationManager::SetSourceSegment(SourceSegment::PAY);
}

/// False when no member has that name.
template <class Segment>
bool SetByName(std::string_view name, void (*set)(Segment))
{
    const auto segment = ParseEnum<Segment>(name);
    if (segment)
        set(*segment);
    return segment.has_value();
}

} // namespace

void SegmentationManager::Init()
{
    if (Saved().countryCode.empty())
        object().Add<UserCountryFinder>().GetCountry(OnCountryFound);
    if (Saved().originChannel.empty()) {
        // Data that is already there is handled at once; otherwise the subscription waits for it.
        if (const std::string data = AppsFlyerInitializer::conversionData(); !data.empty())
            HandleAttribution(data);
        else
            AppsFlyerInitializer::OnCoversionDataReceived.Subscribe(this, HandleAttribution);
    }
    if (Saved().sourceSegment == SourceSegment::UNKNOWN)
        DetermineSourceSegment();
    // Has to follow the determination above: a free gift still counts as a purchase there and can
    // give PAY, which this step turns back to ORG when no purchase is left without the gifts.
    CheckAndFixFreeWebshopGiftsPaySegmentIssue();
    DetermineEngagementSegment();
    DetermineHabitSegment();
    DeterminePredictionPayer();
    TryGenerateRandomGroupID();

    Config::OnEntryChanged.Subscribe(this, OnConfigEntryChanged);
    SaveProgressManager::OnSyncFinished.Subscribe(this, OnSyncFinished);
}

void SegmentationManager::OnLevelVictory(const LevelAttempt& attempt)
{
    const auto cpiLevel = Config::instance().TryGetValue<int>("segmentation.source.nonPayerToCPILevel");
    if (cpiLevel && FeatureManagerBase::HasReachedLevel(*cpiLevel))
        SetSourceSegment(SourceSegment::CPI);
    TrackAttempt(attempt, true);
}

void SegmentationManager::OnLevelQuit(const LevelAttempt& attempt)
{
    TrackAttempt(attempt, false);
}

void SegmentationManager::OnPurchaseComplete(std::span<const StorePayout> payouts)
{
    const auto isVip
        = [](const StorePayout& payout) { return payout.type == StorePayoutType::ITEM && payout.subType == "vip"; };
    // One VIP item among the payouts keeps the purchase from making a payer here. An empty list
    // has none, so it does make one.
    if (std::ranges::none_of(payouts, isVip))
        BecomePayer();
}

void SegmentationManager::OnWebShopPurchasesCompleted(float totalPrice)
{
    if (totalPrice > 0)
        BecomePayer();
}

void SegmentationManager::OnRewardedVideoDismissedEvent(bool completed)
{
    if (!completed)
        return;
    CountOne(Saved().rewardedVideosWatched);
    Profile::Save();
}

int SegmentationManager::totalPurchaseCount()
{
    Profile& profile = Profile::instance();
    return static_cast<int>(profile.previousPurchases().purchases.size() + profile.webShop().previousPurchases.size());
}

void SegmentationManager::SetSourceSegment(SourceSegment segment)
{
    // Saves even without a change, unlike the habit and engagement setters. Callers depend on it:
    // purchase date, country, campaign and removed gifts are changed just before and saved by this
    // call.
    SaveAndAnnounce(Saved().sourceSegment, segment, OnSourceSegmentChanged);
}

void SegmentationManager::SetHabitSegment(HabitSegment segment)
{
    ChangeIfDifferent(Saved().habitSegment, segment, OnHabitSegmentChanged);
}

void SegmentationManager::SetEngagementSegment(EngagementSegment segment)
{
    ChangeIfDifferent(Saved().engagementSegment, segment, OnEngagementSegmentChanged);
}

void SegmentationManager::SetPredictionPayer(UserPredictionPayer payer)
{
    ChangeIfDifferent(Saved().predictionPayer, payer, OnUserPredictionPayerChanged);
}

void SegmentationManager::SetLocalSpendSegments(SpendSegment segment)
{
    ChangeIfDifferent(Saved().spendSegment, segment, OnSpendSegmentChanged);
}

void SegmentationManager::SetLocalVipSegments(VipSegment segment)
{
    ChangeIfDifferent(Saved().vipSegment, segment, OnVipSegmentChanged);
}

void SegmentationManager::SetRandomGroupIdentifier(int id)
{
    SaveAndAnnounce(Saved().randomGroupIdentifier, id, OnRandomGroupIdentifierChanged);
}

void SegmentationManager::SetRandomSubGroupIdentifier(int id)
{
    Saved().randomSubGroupIdentifier = id;
    Profile::Save();
}

void SegmentationManager::TryGenerateRandomGroupID()
{
    // 0 stands for not drawn yet, and adding 1 keeps a draw of 0 from being stored as that. Other
    // identifiers are kept, so a repeated call changes nothing.
    if (Saved().randomGroupIdentifier == 0)
        SetRandomGroupIdentifier(1 + Random::shared().Next(MAX_RANDOM_GROUP_ID));
    if (Saved().randomSubGroupIdentifier == 0)
        SetRandomSubGroupIdentifier(1 + Random::shared().Next(MAX_RANDOM_SUB_GROUP_ID));
}

void SegmentationManager::Reset()
{
    // Written directly, so no event tells of the passing UNKNOWN. The setters below compare with
    // the cleared values, so a known segment that comes out as before is still announced. Habit
    // and random subgroup are not cleared: an empty habit entry leaves the old habit in place.
    Saved().sourceSegment = SourceSegment::UNKNOWN;
    Saved().engagementSegment = EngagementSegment::UNKNOWN;
    Saved().predictionPayer = UserPredictionPayer::UNKNOWN;
    Saved().randomGroupIdentifier = 0;
    DetermineEngagementSegment();
    DetermineSourceSegment();
    DetermineHabitSegment();
    DeterminePredictionPayer();
    TryGenerateRandomGroupID();
}

void SegmentationManager::ApplyHabitsChangesFromServer()
{
    const ProfileServer& server = Profile::instance().server();
    const std::string& habit = server.userLocalHabitSegment;
    const std::string& engagement = server.userLocalEngagementSegment;
    const std::string& payer = server.userLocalPredictionPayer;
    const std::string& spend = server.userLocalSpendSegment;
    const std::string& vip = server.userLocalVipSegment;

    // A text too short to be a name is the server's way of giving none.
    std::string failures;
    // The first five characters give way to "HABIT_", so "habitX" is looked up as "HABIT_X". The
    // size is checked first, since substr throws when its start lies past the end.
    if (habit.size() >= 5 && !SetByName("HABIT_" + habit.substr(5), SetHabitSegment))
        failures += "parsing fails while trying to parse HabitSegment:" + habit + "\n";
    if (engagement.size() > 1 && !SetByName(engagement, SetEngagementSegment))
        failures += "parsing fails while trying to parse EngagementSegment:" + engagement + "\n";
    if (payer.size() > 1 && !SetByName(payer, SetPredictionPayer))
        failures += "parsing fail while trying to parse UserPredictionPayer:" + payer;
    if (spend.size() > 4 && !SetByName(spend, SetLocalSpendSegments))
        failures += "parsing fails while trying to parse SpendSegment:" + spend + "\n";
    // Spaces cannot occur in a member's name, so "A B" is looked up as "A_B".
    if (vip.size() > 2 && !SetByName(Replace(Trim(vip), " ", "_"), SetLocalVipSegments))
        failures += "parsing fails while trying to parse VipSegment:" + vip + "\n";
    if (!failures.empty())
        throw std::runtime_error("ApplyHabitsChangesFromServer: " + failures);
}

} // namespace rummage
