/*
 * Fills an event with the parameters that describe the player's state: balances, segments, level,
 * passes and store setup. `Rows` adds a value only where the event has none, so what the reporter
 * set always wins. Values owned by higher modules come from the providers in `AnalyticsHooks`
 * through `AskProvider`, with the profile or a constant as the fallback for many of them. The
 * variant decides a few extra rows and the spelling of one segment. `SetExchange` is separate and
 * describes what a transaction gave and took.
 */
#include "analytics/loggers/CommonParameters.h"

#include "analytics/AnalyticsHooks.h"
#include "analytics/SegmentTexts.h"
#include "base/Clock.h"
#include "base/Utils.h"
#include "config/Config.h"
#include "platform/Device.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/album/ProfileCollection.h"
#include "profile/core/ProfileMeta.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/economy/ProfileLives.h"
#include "profile/events/ProfileJuiceBar.h"
#include "profile/passes/ProfilePasses.h"
#include "profile/pictures/ProfileDecorationExpansionEvent.h"
#include "profile/purchases/ProfilePurchases.h"
#include "profile/purchases/ProfileWebShop.h"
#include "profile/social/ProfileTeams.h"

#include <utility>

namespace rummage {
namespace {

// One flag for all keys: while any provider runs, every other question is answered with null too,
// and an event reported from inside it carries the fallbacks.
PerRun<bool> s_isAskingProvider;

/// A provider may itself report, as when the level that it looks at is damaged. That event must not ask it again.
Json AskProvider(std::string_view key)
{
    // Reads the old flag and sets it in one step. A nested call leaves before `Asking` exists, so
    // it cannot clear the flag of the outer call.
    if (std::exchange(*s_isAskingProvider, true))
        return {};
    // Clears the flag on every way out, also when a provider throws. Otherwise no provider would
    // be asked again.
    struct Asking {
        ~Asking() { *s_isAskingProvider = false; }
    } const asking;
    for (const auto& module : AnalyticsHooks::parameters) {
        for (const ProvidedParameter& parameter : module.value) {
            // The first module with the key answers for good. If its value is null, later modules
            // are not tried.
            if (parameter.key == key)
                return parameter.value();
        }
    }
    return {};
}

/// Adds what the event lacks; a null value is no parameter.
struct Rows {
    // A reference to the event being filled, which is why the const methods can change it. The
    // event must outlive the `Rows`.
    Json& parameters;

    void Add(std::string_view key, Json value) const
    {
        if (!value.isNull() && !parameters.Has(key))
            parameters.Set(key, std::move(value));
    }

    void AddProvided(std::string_view key, Json fallback = {}) const
    {
        // Checked here as well as in `Add`, so that a provider is not run for a value the event
        // already has.
        if (parameters.Has(key))
            return;
        Add(key, AskProvider(key));
        // Takes effect only if the provider gave null, since otherwise the key is there by now.
        // With no fallback the parameter stays out.
        Add(key, std::move(fallback));
    }

    template <class Segment>
    void AddIfKnown(std::string_view key, Segment segment, std::string_view betweenWords = "") const
    {
        if (segment != Segment::UNKNOWN)
            Add(key, SegmentText(segment, betweenWords));
    }
};

int CountOrUnlimited(int count, DateTime unlimitedEndTime)
{
    // -1 stands for unlimited. A count of 3 with an end time an hour ahead is reported as -1, and
    // as 3 from the moment the time is reached.
    return unlimitedEndTime > Clock::now() ? -1 : count;
}

void AddBalances(const Rows& rows, Profile& profile)
{
    const ProfilePlayer& player = profile.player();
    rows.Add("userCoinBalance", player.coins.value());
    rows.Add("userMagnetBalance", player.magnets.value());
    rows.Add("userShuffleBalance", player.shuffles.value());
    rows.Add("userUndoBalance", player.undo.value());
    rows.Add("userFreezeTimeBalance", player.freezeTime.value());
    rows.AddProvided("pearlRedesignBalance");
    rows.Add("userExtraTimeBalance", CountOrUnlimited(player.extraTime.count, player.extraTime.unlimitedEndTime));
    rows.Add("userSuperLightningBalance",
        CountOrUnlimited(player.superLightning.count, player.superLightning.unlimitedEndTime));
    rows.Add("userLifeBalance", CountOrUnlimited(profile.lives().count, profile.lives().unlimitedEndTime));
    rows.AddProvided("userCrownCount", profile.progress().crownRushLevel);
}

void AddSegments(const Rows& rows, Profile& profile, ParameterVariant variant)
{
    const ProfileSegmentation& segments = profile.segmentation();
    // These two are sent whatever their value, while the segments below are left out when unknown.
    rows.Add("userSegment", SegmentText(segments.sourceSegment));
    rows.Add("userSkillSegment", SegmentText(segments.skillSegment));
    // Sent as the enumerator's number: the value 2 becomes "Habit2".
    if (segments.habitSegment != HabitSegment::UNKNOWN)
        rows.Add("userLocalHabitSegment", "Habit" + std::to_string(static_cast<int>(segments.habitSegment)));
    rows.AddIfKnown("userLocalSpendSegment", segments.spendSegment);
    // Only the messaging service gets the words apart: NON_VIP is "non vip" there and "nonvip"
    // elsewhere.
    rows.AddIfKnown("userLocalVipSegment", segments.vipSegment, variant == ParameterVariant::MESSAGING ? " " : "");
    rows.AddIfKnown("userLocalEngagementSegment", segments.engagementSegment);
    rows.AddIfKnown("userLocalPredictionPayer", segments.predictionPayer);
    if (const std::string& maxHabit = profile.server().userLocalMaxHabitSegment; !maxHabit.empty())
        rows.Add("userLocalMaxHabitSegment", maxHabit);
}

std::string JuiceBarBalance(const ProfileJuiceBar& juiceBar)
{
    // The list may be shorter than three kinds, and what it lacks counts as 0: {4, 1} gives common
    // 4, medium 1 and rare 0. The result is JSON text, not a nested object.
    const auto held
        = [&](size_t kind) { return kind < juiceBar.itemsCollected.size() ? juiceBar.itemsCollected[kind] : 0; };
    return Json::Object({{"common", held(0)}, {"medium", held(1)}, {"rare", held(2)}}).Dump();
}

std::string StoreSetup()
{
    const auto isOn = [](std::string_view key) { return Config::instance().GetValue(key, false); };
    const char* order = isOn("store.flipBundleOrder") ? "highToLow" : "default";
    // The static flag overrules the dynamic one, so "dynamic" needs the first on and the second
    // off. With neither flag set the answer is "default" and "static".
    const char* mode
        = isOn("store.dynamicStoreEverywhere") && !isOn("store.staticStoreEverywhere") ? "dynamic" : "static";
    return Json::Object({{"order", order}, {"mode", mode}}).Dump();
}

Json Products(const std::string& type, const std::string& name, int amount)
{
    // Wraps a product the way both kinds need it: an object with a list that holds one object,
    // which holds the product under the element's name.
    const auto listOfOne = [](std::string_view list, std::string_view element, Json product) -> Json {
        return Json::Object().Set(list, Json::Array().Add(Json::Object().Set(element, std::move(product))));
    };
    // With no type there is nothing to name, so the side stays an empty object and the name and
    // amount are dropped.
    if (type.empty())
        return Json::Object();
    // Type "currency", name "coins" and amount 50 become one entry of "virtualCurrencies" with the
    // name "coins" and the amount 50. The type itself is not passed on, only tested.
    if (Contains(ToLower(type), "currency")) {
        return listOfOne("virtualCurrencies", "virtualCurrency",
            Json::Object({{"virtualCurrencyType", "PREMIUM_GRIND"}, {"virtualCurrencyName", name},
                {"virtualCurrencyAmount", amount}}));
    }
    return listOfOne("items", "item", Json::Object({{"itemType", type}, {"itemName", name}, {"itemAmount", amount}}));
}

} // namespace

void AddCommonParams(Json& parameters, ParameterVariant variant)
{
    Profile& profile = Profile::instance();
    const Rows rows{parameters};
    rows.Add("clientVersion", Device::current().appVersion);
    // Saved levels count from 0 here and reported ones from 1, so 0 is sent as 1. Widening before
    // the addition keeps the largest `int` from overflowing.
    rows.Add("userLevel", int64_t(profile.progress().savedLevel) + 1);
    AddBalances(rows, profile);
    AddSegments(rows, profile, variant);
    rows.AddProvided("userLivesBankBalance", 0);
    rows.Add("levelAttempts", profile.progress().attempts);
    rows.AddProvided("levelDifficulty");
    rows.Add("teamID", std::to_string(profile.teams().teamId));
    rows.AddProvided("levelIndex", -1);
    rows.AddProvided("levelBadge", 0);
    rows.AddProvided("isVIP", false);
    // The fallback is worked out before the call, even when the event or a provider supplies the
    // value.
    rows.AddProvided("juiceBarBalance", JuiceBarBalance(profile.juiceBar()));
    if (variant == ParameterVariant::ENGINE) {
        rows.AddProvided("levelPassActivated", profile.levelPass().hasPremiumPass);
        rows.AddProvided("isPremiumSeasonPassActive", profile.seasonPass().hasPremiumPass);
        rows.AddProvided("tokenBalance", profile.seasonPass().tokensReceived);
        rows.AddProvided("userDiamondBalance", profile.collection().currency);
    }
}

void AddTransactionCommonParameters(Json& parameters, ParameterVariant variant)
{
    Profile& profile = Profile::instance();
    const Rows rows{parameters};
    rows.AddProvided("totalBoardItemsMultiplier");
    rows.AddProvided("boardItemsMultiplier");
    rows.AddProvided("levelAssist");
    rows.Add("randomGroupIdentifier", profile.segmentation().randomGroupIdentifier);
    rows.Add("deepLinkUrl", profile.meta().lastDeeplink);
    rows.Add("subRandomGroupIdentifier", profile.segmentation().randomSubGroupIdentifier);
    rows.Add("toggle", EnumName(profile.player().itemVersionOverride));
    rows.Add("customDeviceType", Utils::GetDeviceTypeAsString());
    rows.AddProvided("isLockedSkill", false);
    rows.Add("lockedLevels", profile.segmentation().totalLevelsAmountSinceLastPurchase);
    // `CurrencyBalance` asks the provider and falls back by itself, so plain `Add` is enough.
    rows.Add("currencyBalance", CurrencyBalance());
    if (variant == ParameterVariant::ENGINE) {
        rows.AddProvided("pinataBalance");
        rows.AddProvided("isLoop", false);
    }
    // The sum of what both purchase records hold, so neither alone matches the reported value.
    rows.Add("LTV", profile.previousPurchases().ltv() + profile.webShop().ltv());
    rows.Add("storeSetup", StoreSetup());
}

Json AskProvidedParameter(std::string_view key)
{
    // Shares the guard against nested questions: called from inside a provider, it returns null.
    return AskProvider(key);
}

Json CurrencyBalance()
{
    // Null means that no module answered, or that a provider is already running. Either way the
    // profile's own balance is used.
    const Json provided = AskProvider("currencyBalance");
    return provided.isNull() ? Json(Profile::instance().decorationExpansionEvent().currency.value()) : provided;
}

void SetExchange(Json& parameters, const AnalyticsTransaction& transaction)
{
    // Uses `Set` and not `Rows::Add`, because the transaction decides these two keys whatever the
    // event brought along. Both are always set, if only to an empty object.
    parameters.Set(
        "productsReceived", Products(transaction.receivedType, transaction.receivedName, transaction.receivedAmount));
    parameters.Set("productsSpent", Products(transaction.spentType, transaction.spentName, transaction.spentAmount));
}

} // namespace rummage
