/*
 * Redeems a typed code in two stages. GrantOf first picks a closure for the code's kind and
 * amount, changing nothing; only then does Redeem run it, together with keeping the message id,
 * inside SaveAsOne. An empty closure therefore means a refusal that leaves both the profile and
 * the code untouched.
 */
#include "features/services/support/CompensationRedeemer.h"

#include "analytics/AnalyticsManager.h"
#include "base/Clock.h"
#include "economy/lives/LivesManager.h"
#include "economy/rewards/RewardManager.h"
#include "engine/values/Strings.h"
#include "features/services/support/SupportHooks.h"
#include "profile/Profile.h"
#include "profile/SaveAsOne.h"
#include "profile/account/ProfileServer.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/events/ProfileDailyBonus.h"
#include "profile/purchases/ProfilePurchases.h"
#include "profile/social/ProfileSupport.h"
#include "profile/social/ProfileTeams.h"
#include "segmentation/SegmentationManager.h"
#include "segmentation/SkillModel.h"
#include "store/StoreManager.h"
#include "store/purchases/CurrencyConverter.h"
#include "store/purchases/StorePurchaseHandler.h"

#include <functional>

namespace rummage::CompensationRedeemer {
namespace {

// These numbers are written into codes, so they must not shift. The special kinds count up from
// 100, which makes SAVED_LEVEL 107; a new one goes at the end, and the upper bound in IsKnownKind
// moves with it.
enum Kind {
    FIRST_REWARD = 1,
    LAST_REWARD = 22,
    ADS_REMOVED = 100,
    STORE_PRODUCT,
    SOURCE_SEGMENT,
    SKILL_SEGMENT,
    SERVER_ACCOUNT,
    DAILY_BONUS_DAYS,
    PREMIUM_PASS,
    SAVED_LEVEL,
};

using Grant = std::function<void()>;

// A reward's kind is the numeric value of its Reward::Type. Lives do not go through Claim: they
// are added as a voucher that names support as its origin.
Grant RewardGrant(int kind, int amount)
{
    const auto type = static_cast<Reward::Type>(kind);
    if (!RewardManager::IsAvailable(type))
        return {};
    if (type == Reward::Type::LIFE)
        return [amount] { LivesManager::instance().AddVoucher(LifeVoucher::SourceType::REWARD, "support", amount); };
    return [type, amount] { RewardManager::instance().Claim({Reward(type, amount)}, "support"); };
}

Grant ProductGrant(int index)
{
    const StoreProductCollection* products = StoreManager::products();
    // The index comes from the code, so it is checked against the current list. The closure then
    // holds its own copy of the product.
    if (!products || index < 0 || static_cast<size_t>(index) >= products->all.size())
        return {};
    // Recorded at its price in dollars, as the store records a purchase of it.
    return [product = products->all[static_cast<size_t>(index)]] {
        StorePurchaseHandler::Apply(product);
        Profile::instance().previousPurchases().Add(product.id, Clock::utcNow(),
            CurrencyConverter::Convert(product.localizedPrice, product.isoCurrencyCode), product.localizedPrice,
            product.isoCurrencyCode, product.type == StoreProductType::NON_CONSUMABLE, false);
    };
}

template <class Segment>
std::optional<Segment> SegmentOf(int amount)
{
    // The amount is the segment's numeric value, from 0 to one less than the number of segments;
    // this relies on the enum having no gaps.
    if (amount < 0 || amount >= static_cast<int>(EnumValues<Segment>().size()))
        return std::nullopt;
    return static_cast<Segment>(amount);
}

Grant SkillSegmentGrant(int amount)
{
    const auto segment = SegmentOf<SkillSegment>(amount);
    if (!segment)
        return {};
    return [segment = *segment] {
        Profile::instance().segmentation().overrideSkillSegment = true;
        SkillModel::SetSkillSegment(segment, true);
    };
}

Grant SourceSegmentGrant(int amount)
{
    const auto segment = SegmentOf<SourceSegment>(amount);
    if (!segment)
        return {};
    return [segment = *segment] { SegmentationManager::SetSourceSegment(segment); };
}

Grant DailyBonusGrant(int days)
{
    // The amount is passed on as the number of days itself, not added to those already collected.
    return [days] { Profile::instance().dailyBonus().setDaysCollected(days); };
}

Grant PremiumPassGrant(int pass)
{
    // By their place in the slot list.
    constexpr std::string_view PASSES[] = {"seasonPass", "levelPass"};
    if (pass < 0 || pass >= static_cast<int>(std::size(PASSES)))
        return {};
    // The name must match one in the slot list, in the same order as there. With no feature behind
    // the slot, the code is refused and stays unspent.
    const auto* grant = SupportHooks::premiumPasses.Find(PASSES[pass]);
    if (!grant)
        return {};
    return *grant;
}

Grant LevelGrant(int level)
{
    return [level] {
        int& saved = Profile::instance().progress().savedLevel;
        // Never lowers the level: with 40 saved, a code for 30 leaves 40 and one for 50 gives 50.
        // The hooks run afterwards, so they see the new value.
        saved = std::max(saved, level);
        SupportHooks::levelRaised.CallAll();
    };
}

/// What the code gives; empty when the game cannot give it.
Grant GrantOf(const CompensationCode& code)
{
    Profile& profile = Profile::instance();
    // A reward needs a positive amount; 0 gives an empty grant, which Redeem reports as
    // UNAVAILABLE.
    if (code.kind >= FIRST_REWARD && code.kind <= LAST_REWARD)
        return code.amount > 0 ? RewardGrant(code.kind, code.amount) : Grant();
    switch (code.kind) {
    case ADS_REMOVED: return [&profile] { profile.player().adsRemoved = true; };
    case STORE_PRODUCT: return ProductGrant(code.amount);
    case SOURCE_SEGMENT: return SourceSegmentGrant(code.amount);
    case SKILL_SEGMENT: return SkillSegmentGrant(code.amount);
    case SERVER_ACCOUNT:
        return [&profile] {
            profile.server().token.clear();
            profile.teams().teamId = 0;
        };
    case DAILY_BONUS_DAYS: return DailyBonusGrant(code.amount);
    case PREMIUM_PASS: return PremiumPassGrant(code.amount);
    case SAVED_LEVEL: return LevelGrant(code.amount);
    default: return {};
    }
}

// Kinds from 23 to 99 and above 107 mean nothing, so Redeem calls them INVALID before it looks at
// the message id.
bool IsKnownKind(int kind)
{
    return (kind >= FIRST_REWARD && kind <= LAST_REWARD) || (kind >= ADS_REMOVED && kind <= SAVED_LEVEL);
}

} // namespace

Result Redeem(std::string_view text)
{
    const std::optional<CompensationCode> code = CompensationCode::Read(text);
    if (!code || !IsKnownKind(code->kind))
        return Result::INVALID;
    // Read returns the id in lower case while the profile keeps upper case. The lookup and the
    // insertion must use the same form, or a spent code would not be found.
    const std::string id = ToUpper(code->messageID);
    std::set<std::string>& redeemed = Profile::instance().support().messages;
    if (redeemed.contains(id))
        return Result::USED;
    const Grant grant = GrantOf(*code);
    if (!grant)
        return Result::UNAVAILABLE;
    // The grant and the id both go in before the save, so no save made here holds the one without
    // the other.
    const bool saved = SaveAsOne([&] {
        grant();
        redeemed.insert(id);
        Profile::Save();
    });
    AnalyticsManager::ReportEvent("userSupportClaimed",
        Json::Object({{"messageId", id}, {"kind", code->kind}, {"amount", code->amount}, {"saved", saved}}));
    return Result::REDEEMED;
}

} // namespace rummage::CompensationRedeemer
