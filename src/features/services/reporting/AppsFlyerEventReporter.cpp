/*
 * Turns what happens in the game into named events for the attribution service. OnCreate ties
 * handlers to the level, store, segment, rating, ad and loading events; most build their texts
 * from the profile on the spot and pass them to Send. The two identity events depend on facts that
 * arrive in no fixed order, such as the cuid, the sign-in and the accepted terms, so several
 * events retry them, and flags in the component hold them to one sending per run. Spending
 * milestones are instead remembered in the saved profile, so they stay reported across runs.
 */
#include "features/services/reporting/AppsFlyerEventReporter.h"

#include "ads/AdvertisingManager.h"
#include "analytics/DebugUnlock.h"
#include "analytics/attribution/AppsFlyerInitializer.h"
#include "analytics/services/FirebaseAuthController.h"
#include "app/SplashEvents.h"
#include "backend/server/ServerManager.h"
#include "engine/values/Strings.h"
#include "features/services/rating/RatingManager.h"
#include "features/services/reporting/PlayerFacts.h"
#include "level/Level.h"
#include "platform/analytics/AttributionService.h"
#include "profile/Profile.h"
#include "profile/core/ProfileMeta.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/purchases/ProfilePurchases.h"
#include "profile/purchases/ProfileWebShop.h"
#include "segmentation/SegmentationManager.h"
#include "store/StoreManager.h"
#include "store/purchases/CurrencyConverter.h"

namespace rummage {
namespace {

using PlayerFacts::friendlyId;
using PlayerFacts::levelNumber;

// Must stay in ascending order: OnLevelVictory searches it by halves, and a level out of order
// could be missed with no error.
constexpr int LEVEL_MILESTONES[] = {1, 2, 3, 4, 5, 10, 15, 20, 25, 30, 45, 50, 57, 100, 150, 200, 250, 300, 350, 400,
    450, 500, 532, 582, 612, 644, 672, 700, 744, 746, 800, 836, 908, 950, 993, 996, 1000, 1020, 1111, 1130, 1159, 1178,
    1219, 1254, 1266, 1306, 1360, 1400, 1432, 1480, 1532, 1570, 1582, 1612, 1635, 1672, 1679, 1685, 1696, 1707, 1733,
    1746, 1778, 1806, 1836, 1871, 1909, 1929, 1950, 1996, 3000, 3500, 4000, 4500, 5000, 5500, 6000};

struct SpendingMilestones {
    int level;
    int iap; ///< US dollars.
};
// Both columns rise together, which ReportTotalIAPRevenue relies on: it keeps just the last level
// reported and passes over the steps at or below it, so a higher step listed first would shut out
// the lower ones.
constexpr SpendingMilestones SPENDING_MILESTONES[] = {{30, 5}, {100, 10}, {1000, 100}};

void Send(std::string_view name, const Json& values = Json::Object())
{
    AttributionService::current().SendEvent(name, values);
}

void SendLevelEvent(std::string_view name)
{
    Send(name, Json::Object({{"i_max_level", std::to_string(levelNumber())}, {"i_friendly_id", friendlyId()}}));
}

// Runs after victories and after purchases, because either the level or the total may be the last
// condition met. At level 120 with 12 dollars and nothing reported yet, one call sends
// lvl_30_iap_5 and lvl_100_iap_10, and leaves the step at 1000 for later.
void ReportTotalIAPRevenue()
{
    ProfilePurchases& purchases = Profile::instance().previousPurchases();
    const float total = Profile::instance().webShop().ltv() + purchases.ltv();
    for (const auto& [level, iap] : SPENDING_MILESTONES) {
        if (purchases.lastMilestoneReported >= level || levelNumber() < level || total < static_cast<float>(iap))
            continue;
        Send(fmt::format("lvl_{}_iap_{}", level, iap));
        // Stored and saved straight after the sending, so that neither the next victory nor the
        // next run sends this step again.
        purchases.lastMilestoneReported = level;
        Profile::Save();
    }
}

// With a savedLevel of 24 this sends level_completed with an i_max_level of 25, then
// level_completed_25; a win at level 26 sends just the first, as 26 is no milestone.
void OnLevelVictory()
{
    SendLevelEvent("level_completed");
    if (std::ranges::binary_search(LEVEL_MILESTONES, levelNumber()))
        Send(fmt::format("level_completed_{}", levelNumber()));
    ReportTotalIAPRevenue();
}

void OnBoosterUsed()
{
    if (const int count = PlayerFacts::boosterMilestone())
        Send(fmt::format("af_booster_used_{}_d1", count));
}

void OnSkillSegmentChanged(SkillSegment segment)
{
    // The groups overlap, from 3 up to the number given, so one change can send several events: a
    // segment numbered 4 sends skill4 and all three groups, 6 sends skill6 and skill_top3456, and
    // 2 sends skill2 alone.
    constexpr std::pair<int, std::string_view> TOP_GROUPS[]
        = {{6, "skill_top3456"}, {5, "skill_top345"}, {4, "skill_top34"}};
    const int skill = static_cast<int>(segment);
    if (segment != SkillSegment::UNKNOWN)
        Send(fmt::format("skill{}", skill));
    for (const auto& [highest, name] : TOP_GROUPS) {
        if (skill >= 3 && skill <= highest)
            Send(name);
    }
}

void ReportPurchase(const StoreProduct& product)
{
    const std::string usd = CurrencyConverter::Convert(product.localizedPrice, product.isoCurrencyCode).ToString();
    const std::string level = std::to_string(levelNumber());
    Send("aix_iap_pEvents", Json::Object({{"value", usd}, {"currency", "USD"}, {"firebase_conversion", "1"}}));

    const auto removesAds = [](const StorePayout& payout) {
        return payout.type == StorePayoutType::ITEM && payout.subType == "removeAds";
    };
    if (std::ranges::any_of(product.payouts, removesAds))
        Send("payers_purchase_remove_ads",
            Json::Object({{"product_id", product.id}, {"usd_cost", usd}, {"i_max_level", level}}));

    // Restored records are left out, as they are not new payments. A count of 0 or 1 is reported
    // as the first purchase, 2 as the second, and from 3 on neither event goes out.
    const auto paid
        = std::ranges::count(Profile::instance().previousPurchases().purchases, false, &PurchaseRecord::isRestored);
    if (paid <= 2) {
        Send(paid <= 1 ? "i_frst_prchsed" : "i_secnd_prchsed",
            Json::Object({{"product_id", product.id}, {"usd_cost", usd}, {"user_level", level},
                {"i_friendly_id", friendlyId()}}));
    }
    if (product.type == StoreProductType::SUBSCRIPTION)
        Send("i_subscribe", Json::Object({{"type", product.id}}));
}

void OnPurchaseComplete(bool success, const StoreProduct& product, const PurchaseContext& context)
{
    // A restored purchase brings no new revenue, so it must not count as a sale. A failed one
    // skips the sale events but still lets the milestones be checked.
    if (context["isRestoring"] == true)
        return;
    if (success)
        ReportPurchase(product);
    ReportTotalIAPRevenue();
}

void ReportSegments()
{
    // No flag guards these, so they go out at each end of loading with the segments known then. A
    // HIGH engagement sends its numbered event and, unless the source segment is PAY, also
    // ce_engagement_segment_high_cpi.
    const ProfileSegmentation& segments = Profile::instance().segmentation();
    if (segments.habitSegment != HabitSegment::UNKNOWN)
        Send(fmt::format("ce_habit_{}", static_cast<int>(segments.habitSegment)));
    if (segments.engagementSegment != EngagementSegment::UNKNOWN)
        Send(fmt::format("ce_engagement_segment_{}", static_cast<int>(segments.engagementSegment)));
    if (segments.engagementSegment == EngagementSegment::HIGH && segments.sourceSegment != SourceSegment::PAY)
        Send("ce_engagement_segment_high_cpi");
    if (segments.predictionPayer == UserPredictionPayer::YES)
        Send("ce_predict_payer_1");
}

/// Whether the service may be told who the player is; if so, it attaches the pseudo id to its own reports.
bool AttachPseudoId()
{
    const bool isStarted = AppsFlyerInitializer::IsAlive() && AppsFlyerInitializer::instance().initialized();
    if (!isStarted || FirebaseAuthController::userId().empty() || !Profile::instance().player().termsAccepted)
        return false;
    // Set before the caller sends its event, so that the event goes out with the id already
    // attached.
    AttributionService::current().SetAdditionalData(Json::Object({{"af_sub4", FirebaseAuthController::userId()}}));
    return true;
}

} // namespace

void AppsFlyerEventReporter::OnCreate()
{
    Level::OnStarted.Subscribe(this, [] { SendLevelEvent("level_started"); });
    Level::OnVictory.Subscribe(this, OnLevelVictory);
    Level::OnDefeatTimeUp.Subscribe(this, [] { SendLevelEvent("level_failed"); });
    Level::OnBoosterUsed.Subscribe(this, OnBoosterUsed);
    StoreManager::OnPurchaseComplete.Subscribe(this, OnPurchaseComplete);
    SegmentationManager::OnSkillSegmentChanged.Subscribe(this, OnSkillSegmentChanged);
    RatingManager::OnUserRated.Subscribe(this, [](int stars) {
        Send("Rate_us", Json::Object({{"i_action", "rate"}, {"stars", std::to_string(stars)}}));
    });
    RatingManager::OnUserPostponed.Subscribe(this, [] {
        Send("Rate_us", Json::Object({{"i_action", "later"}, {"stars", "0"}}));
    });
    SubscribeToAds();
    // Kept for af_login, which reports 0.00 if it goes out before this time is known.
    SplashEvents::OnLoadingTimeCalculated.Subscribe(this, [this](float seconds) { m_loadingTime = seconds; });
    SplashEvents::OnLoadingEnded.Subscribe(this, [this] {
        Identify();
        ReportSegments();
    });
    AppsFlyerInitializer::OnCoversionDataReceived.Subscribe(this, &AppsFlyerEventReporter::OnConversionDataReceived);
    ServerManager::OnWebshopAuthenticated.Subscribe(this, &AppsFlyerEventReporter::OnWebshopAuthenticated);
    // Signing in and accepting the terms each lift a condition of AttachPseudoId, so both try
    // again whatever Identify could not send before.
    FirebaseAuthController::OnSignedIn.Subscribe(this, &AppsFlyerEventReporter::Identify);
    SplashEvents::OnTermsAccepted.Subscribe(this, &AppsFlyerEventReporter::Identify);
}

void AppsFlyerEventReporter::SubscribeToAds()
{
    struct AdEvent {
        Event<const std::string&>& source;
        std::string_view action;
        std::string_view adType;
        std::string_view sentFirst{};
    };
    const AdEvent events[] = {
        {AdvertisingManager::OnBannerAdLoadedEvent, "shown", "banner"},
        {AdvertisingManager::OnBannerAdClickedEvent, "tap", "banner", "ce_banner"},
        {AdvertisingManager::OnInterstitialOpenedEvent, "shown", "interstitial"},
        {AdvertisingManager::OnInterstitialClickedEvent, "tap", "interstitial", "ce_interstitial"},
        {AdvertisingManager::OnRewardedVideoAdOpenedEvent, "shown", "rewarded"},
        {AdvertisingManager::OnRewardedVideoAdClickedEvent, "tap", "rewarded"},
    };
    for (const AdEvent& event : events) {
        // The copy is captured because the table is gone once this method returns; what it refers
        // to, the manager's events and the literal names, lives on.
        event.source.Subscribe(this, [event](const std::string& provider) {
            if (!event.sentFirst.empty())
                Send(event.sentFirst);
            Send("i_ad",
                Json::Object({{"i_action", event.action}, {"ad_type", event.adType}, {"ad_source", provider},
                    {"i_friendly_id", friendlyId()}}));
        });
    }
    AdvertisingManager::OnRewardedVideoAdRewarded.Subscribe(this, [](const std::string& provider) {
        Send("i_watch_ended", Json::Object({{"ad_source", provider}, {"i_friendly_id", friendlyId()}}));
    });
}

void AppsFlyerEventReporter::Identify()
{
    OnAppsflyerLogin();
    OnUpdateFriendlyId();
}

void AppsFlyerEventReporter::OnWebshopAuthenticated(const std::string& cuid)
{
    m_cuid = cuid;
    OnAppsflyerLogin();
}

void AppsFlyerEventReporter::OnAppsflyerLogin()
{
    // AttachPseudoId stands last because it changes what the service sends: it runs only when
    // nothing else holds the event back.
    if (m_appsflyerLoginSent || m_cuid.empty() || !AttachPseudoId())
        return;
    const Profile& profile = Profile::instance();
    Send("af_login",
        Json::Object({
            {"cuid", m_cuid},
            {"user_pseudo_id", FirebaseAuthController::userId()},
            {"userSegment", PlayerFacts::sourceSegment()},
            {"userSkillSegment", PlayerFacts::skillSegment()},
            {"userHabitSegment", std::to_string(static_cast<int>(profile.segmentation().habitSegment))},
            {"first_open", profile.meta().createdTimestamp.ToString("yyyy-MM-dd")},
            {"cheatsEnabled", DebugUnlock::unlocked() ? "true" : "false"},
            {"isVIP", PlayerFacts::isVIP()},
            {"userCoinBalance", std::to_string(profile.player().coins.value())},
            {"totalLoadingTime", fmt::format("{:.2f}", m_loadingTime)},
        }));
    m_appsflyerLoginSent = true;
}

void AppsFlyerEventReporter::OnUpdateFriendlyId()
{
    if (m_friendlyIdUpdated || friendlyId().empty() || !AttachPseudoId())
        return;
    Send("update_friendly_id",
        Json::Object({{"i_friendly_id", friendlyId()}, {"user_pseudo_id", FirebaseAuthController::userId()}}));
    m_friendlyIdUpdated = true;
}

void AppsFlyerEventReporter::OnConversionDataReceived(const std::string& json)
{
    if (Profile::instance().meta().sessions > 1 || m_appleSearchAdsReported)
        return;
    const std::string source = Json::TryParse(json).value_or(Json())["media_source"].asString();
    // Case and outer spaces are ignored, so " Apple Search Ads " matches. Another source leaves
    // the flag unset, and later data in the session is still examined.
    m_appleSearchAdsReported = ToLower(Trim(source)) == "apple search ads";
    if (m_appleSearchAdsReported)
        Send("flagis");
}

} // namespace rummage
