/*
 * Runs the food truck sale as a ladder: step 0 is a free choice between two cards, steps 1 to
 * maxSaleNum are purchases, and one step beyond waits the final reward. The step, the two cards,
 * the window and the claimed flag are saved in the profile; the menu comes from the data file and
 * the ladder from the player's habit segment. Each step taken goes through OnNextSaleStep, which
 * also chooses the next two cards. Init must load the data first, as every later answer depends on
 * it.
 */
#include "features/sales/offers/foodtruck/FoodTruckSaleManager.h"

#include "app/TimeUtils.h"
#include "app/windows/ScreenManager.h"
#include "base/Clock.h"
#include "base/JSONUtils.h"
#include "economy/rewards/RewardManager.h"
#include "engine/core/Log.h"
#include "engine/values/Random.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/SaveAsOne.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/sales/ProfileOfferSales.h"
#include "store/StoreManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>

namespace rummage {
namespace {

using ESet = FoodTruckSaleManager::ESet;

// The types whose amount is a period, which a modifier replaces with its second number.
bool IsUnlimited(Reward::Type type)
{
    using enum Reward::Type;
    return type == UNLIMITED_LIFE || type == UNLIMITED_EXTRA_TIME || type == UNLIMITED_SUPER_LIGHTNING;
}

// The number under which analytics know the card; OnPurchaseComplete reads it back from the
// purchase.
int SetNumber(ESet set)
{
    return set == ESet::SetA ? 1 : 2;
}

} // namespace

FoodTruckSaleManager::FoodTruckSaleManager() : StoreSaleManager("foodTruckSale") { }

void FoodTruckSaleManager::Init()
{
    std::optional<std::string> error;
    // There are two ways to fail: TryLoad returns false, or the function leaves a message. Only
    // the message is logged here.
    const bool parsed = JSONUtils::TryLoad(PATH, [&] {
        const Json root = JSONUtils::LoadResource(PATH);
        error = root.isNull() ? std::optional<std::string>("the file is missing") : m_data.Read(root);
    });
    if (!parsed || error) {
        if (error)
            Log::Error("[FoodTruckSaleManager] Failed to load data from {}: {}", PATH, *error);
        // Incomplete tables must not prepare or show a sale: it stays LOCKED for the run.
        return;
    }
    // Set before StartStatus, because isUnlocked answers false without it.
    m_isLoaded = true;
    StartStatus();
    Level::OnVictory.Subscribe(this, [this](Level&) { m_userWinOnce = true; });
    StoreManager::OnPurchaseComplete.Subscribe(this, &FoodTruckSaleManager::OnPurchaseComplete);
    ListenForChanges();
    m_initialized = true;
}

bool FoodTruckSaleManager::isUnlocked() const
{
    return m_isLoaded && StoreSaleManager::isUnlocked();
}

ProfileFoodTruckSale& FoodTruckSaleManager::saved() const
{
    return Profile::instance().foodTruckSale();
}

DateTime FoodTruckSaleManager::startTime() const
{
    return saved().startTime;
}

DateTime FoodTruckSaleManager::endTime() const
{
    return saved().endTime;
}

TimeSpan FoodTruckSaleManager::timeRemaining() const
{
    return status() == Status::ACTIVE ? TimeUtils::ClampTimeSpan(endTime() - Clock::utcNow()) : TimeSpan::ZERO;
}

std::string FoodTruckSaleManager::startDateID() const
{
    return fmt::format("{:02}{}", startTime().isoWeek(), startTime().year());
}

bool FoodTruckSaleManager::shouldShowButtonLocked() const
{
    const DateTime now = Clock::utcNow();
    // Unlike the status, this looks only at the saved window and flag, so it can hold while the
    // sale is not ACTIVE.
    return status() != Status::LOCKED && !saved().isClaimed && startTime() <= now && now <= endTime();
}

bool FoodTruckSaleManager::IsSelling(const std::string& saleId) const
{
    // The caller passes the id it was opened with. After a new window has been prepared the ids
    // differ, and an old popup can no longer take steps; an empty id never matches.
    return status() == Status::ACTIVE && !saleId.empty() && saleId == saved().currentSaleId;
}

int FoodTruckSaleManager::currentSaleNum() const
{
    return saved().currentSaleNum;
}

const std::string& FoodTruckSaleManager::cardProduct(ESet set) const
{
    return set == ESet::SetA ? saved().cardAProduct : saved().cardBProduct;
}

const FoodTruckSaleManager::Ladder* FoodTruckSaleManager::GetCurrentSaleWrapper() const
{
    const HabitSegment segment = Profile::instance().segmentation().habitSegment;
    // A player without a known segment gets the ladder of the third. The segment's numeric value
    // is the key in the data, so the enum and the file must agree.
    const int habit
        = segment == HabitSegment::UNKNOWN ? static_cast<int>(HabitSegment::HABIT_3) : static_cast<int>(segment);
    const auto ladder = m_data.sales.find(habit);
    return ladder == m_data.sales.end() ? nullptr : &ladder->second;
}

int FoodTruckSaleManager::maxSaleNum() const
{
    const Ladder* ladder = GetCurrentSaleWrapper();
    // Zero without a ladder, which leaves no step that could be bought.
    return ladder ? ladder->maxSaleNum : 0;
}

void FoodTruckSaleManager::PrepareNewEvent()
{
    const DateTime now = Clock::utcNow();
    DateTime end = TimeUtils::GetNextWeekDay(now, DayOfWeek::MONDAY, START_HOUR);
    // The window must end in the future: should the Monday found be now or already past, the one a
    // week later is taken.
    if (end <= now)
        end = end.AddDays(7);
    ProfileFoodTruckSale& sale = saved();
    sale.endTime = end;
    sale.startTime = end - WINDOW;
    // Built from the start time, so it must follow the line that stores it.
    sale.currentSaleId = startDateID();
    sale.currentSaleNum = 0;
    sale.isClaimed = false;
    sale.randomizationSeed = Random::shared().Range(0, INT_MAX);
    // The first cards come from the ladder and serve both the free step and the first paid one.
    const Ladder* ladder = GetCurrentSaleWrapper();
    sale.cardAProduct = ladder ? ladder->set1InitialProduct : "";
    sale.cardBProduct = ladder ? ladder->set2InitialProduct : "";
    Profile::Save();
}

void FoodTruckSaleManager::RefreshOnline(bool /*force*/)
{
    if (!GetCurrentSaleWrapper()) {
        // Without a ladder for the player there is nothing to offer; the data is to blame, and is told once.
        if (status() != Status::OVER)
            Log::Warning("[FoodTruckSaleManager] No ladder for the player's habit segment: no sale");
        SetStatus(Status::OVER);
        return;
    }
    if (endTime() == DateTime::MIN) {
        PrepareNewEvent();
        // The status is left as it was; the next refresh compares the new window with the clock.
        return;
    }
    const DateTime now = Clock::utcNow();
    // A claimed sale stays over for the rest of its window, even though time remains.
    if (startTime() <= now && now <= endTime() && !saved().isClaimed) {
        SetStatus(Status::ACTIVE);
        return;
    }
    // The next window is prepared as soon as the old one ends, which also drops an unclaimed final
    // reward and the steps taken.
    if (now >= endTime())
        PrepareNewEvent();
    SetStatus(Status::OVER);
}

std::vector<Reward> FoodTruckSaleManager::GetSaleRewards(ESet set) const
{
    const Ladder* ladder = GetCurrentSaleWrapper();
    // The result depends on the saved step, so callers that advance the sale must read the rewards
    // beforehand.
    const int step = currentSaleNum();
    if (!ladder)
        return {};
    if (step == 0)
        return set == ESet::SetA ? ladder->set1FreeSaleRewards : ladder->set2FreeSaleRewards;
    const std::string& productId = cardProduct(set);
    const auto product = m_data.products.find(productId);
    if (product == m_data.products.end()) {
        Log::Warning("[FoodTruckSaleManager] No card \"{}\" in {}: it is left out", productId, PATH);
        return {};
    }
    std::vector<Reward> rewards;
    // The same product can pay differently on the two cards, so the set chooses the list.
    for (const StorePayout& payout : set == ESet::SetA ? product->second.payoutsSet1 : product->second.payoutsSet2)
        rewards.emplace_back(payout);
    ApplyModifier(step, productId, rewards);
    return rewards;
}

void FoodTruckSaleManager::ApplyModifier(int step, const std::string& product, std::vector<Reward>& rewards) const
{
    const auto modifier = m_data.salesModifiers.find(step);
    // A step without modifiers is normal and keeps the product's own amounts; a step that has some
    // but lacks this product is logged.
    if (modifier == m_data.salesModifiers.end())
        return;
    const auto amounts = modifier->second.products.find(product);
    if (amounts == modifier->second.products.end()) {
        Log::Warning("[FoodTruckSaleManager] Step {} has no prices for \"{}\": its own apply", step, product);
        return;
    }
    // With 500 coins and 30 minutes, say, every coin reward becomes 500 and every unlimited period
    // 30; rewards of other types keep their amounts.
    for (Reward& reward : rewards) {
        if (reward.type == Reward::Type::COIN)
            reward.amount = amounts->second.first;
        else if (IsUnlimited(reward.type))
            reward.amount = amounts->second.second;
    }
}

void FoodTruckSaleManager::OnNextSaleStep(ESet set)
{
    ProfileFoodTruckSale& sale = saved();
    const int max = maxSaleNum();
    const int step = sale.currentSaleNum + 1;
    // Capped one past the last paid step, the value that marks the final reward as ready. With
    // four paid steps the saved number runs from 0 to 5.
    sale.currentSaleNum = std::min(step, max + 1);
    // New cards are needed only after a purchase with another to follow. Taking the free step
    // leads to 1 and keeps the first cards; with four paid steps, the last purchase leads to 5 and
    // needs none.
    if (step >= 2 && step <= max && (set == ESet::SetA || set == ESet::SetB)) {
        // A copy and not a reference, as the card it comes from is overwritten below.
        const std::string bought = cardProduct(set);
        const auto next = m_data.nextProducts.find(bought);
        if (next == m_data.nextProducts.end()) {
            Log::Warning("[FoodTruckSaleManager] Nothing follows \"{}\" in {}: no cards", bought, PATH);
            // Both cards are emptied, so that the product just bought is not offered again.
            sale.cardAProduct.clear();
            sale.cardBProduct.clear();
        } else {
            sale.cardAProduct = next->second.first;
            sale.cardBProduct = next->second.second;
        }
    }
    Profile::Save();
}

bool FoodTruckSaleManager::TakeFreeStep(ESet set, const std::string& saleId)
{
    if (!IsSelling(saleId) || currentSaleNum() != 0)
        return false;
    // Read before the step moves: at step 1 the same call would give the rewards of the paid card.
    const std::vector<Reward> rewards = GetSaleRewards(set);
    // The step and its rewards belong in one save; split, a stop between the two could lose the
    // rewards or let them be taken twice.
    SaveAsOne([&] {
        OnNextSaleStep(set);
        RewardManager::instance().Claim(rewards, std::string(SALE_NAME));
    });
    return true;
}

bool FoodTruckSaleManager::PayPastItsEnd(
    const std::vector<Reward>& rewards, std::string_view source, const std::string& saleId)
{
    // Pays only for a sale that has been replaced. For the current one it returns false and pays
    // nothing, and no step moves in either case.
    if (saleId.empty() || saleId == saved().currentSaleId)
        return false;
    RewardManager::instance().Claim(rewards, std::string(source));
    return true;
}

bool FoodTruckSaleManager::IsReadyToClaim() const
{
    const Ladder* ladder = GetCurrentSaleWrapper();
    // With four paid steps this is true from 5 on. Without a ladder it is false, whatever step is
    // saved.
    return ladder && currentSaleNum() >= ladder->maxSaleNum + 1;
}

std::vector<Reward> FoodTruckSaleManager::GetFinalRewards() const
{
    const Ladder* ladder = GetCurrentSaleWrapper();
    return ladder ? ladder->finalRewards : std::vector<Reward>{};
}

bool FoodTruckSaleManager::ClaimFinalReward(const std::string& saleId)
{
    // Needs an active sale, so a second call fails once the refresh below has seen the flag.
    if (!IsSelling(saleId) || !IsReadyToClaim())
        return false;
    // The flag is set before the grant saves, so that both are in one save.
    saved().isClaimed = true;
    RewardManager::instance().Claim(GetFinalRewards(), std::string(FINAL_REWARD_SOURCE));
    Profile::Save();
    // Refreshed at once, so that the status need not wait for the next regular refresh to leave
    // ACTIVE.
    RefreshStatus();
    return true;
}

std::vector<StorePayout> FoodTruckSaleManager::PayoutsOfCard(ESet set) const
{
    std::vector<StorePayout> payouts;
    // Built from GetSaleRewards, so the payouts carry the amounts of the current step's modifier.
    for (const Reward& reward : GetSaleRewards(set))
        payouts.push_back(RewardPayoutConverter::Convert(reward));
    return payouts;
}

Json FoodTruckSaleManager::PurchaseContext(ESet set) const
{
    // The name, id, step and set are read back by OnPurchaseComplete to find the step that was
    // paid for. The context must therefore be made while that step is still the current one.
    Json analytics = Json::Object();
    analytics.Set("saleTimeLeft", timeRemaining().totalMinutes());
    analytics.Set("saleId", startDateID());
    analytics.Set("saleName", std::string(SALE_NAME));
    analytics.Set("saleNum", currentSaleNum());
    analytics.Set("saleSet", std::to_string(SetNumber(set)));
    analytics.Set("transactionSource", ScreenManager::instance().currentScreenName());
    return Json::Object({{"analytics", analytics}});
}

void FoodTruckSaleManager::OnPurchaseComplete(bool success, const StoreProduct& product, const Json& context)
{
    const Json& analytics = context["analytics"];
    if (!success || analytics["saleName"].asString() != SALE_NAME)
        return;
    // Only the step on offer in the same sale is taken: a payment for an older one pays, and moves nothing.
    const ESet set = analytics["saleSet"].asString() == "1" ? ESet::SetA : ESet::SetB;
    const int step = currentSaleNum();
    // The step in the context must still be the current one, so a result reported twice moves the
    // sale once: after step 2 the saved number is 3 and the second report no longer fits. The
    // product must also be the one on the named card. Step 0 is refused, as it is taken through
    // TakeFreeStep.
    if (analytics["saleId"].asString() != saved().currentSaleId || analytics["saleNum"].asInt() != step || step < 1
        || step > maxSaleNum() || product.id != cardProduct(set))
        return;
    OnNextSaleStep(set);
}

bool FoodTruckSaleManager::HandlePopup()
{
    // The flag lives in memory only, so the popup opens by itself at most once in a run and may do
    // so again in the next.
    if (!isUnlocked() || status() != Status::ACTIVE || m_isPopupShown)
        return false;
    m_isPopupShown = true;
    return true;
}

bool FoodTruckSaleManager::IsGoingToShowPopup(bool fromNotification) const
{
    // Only asks and changes nothing, unlike HandlePopup, so the home button can call it
    // repeatedly.
    if (!isUnlocked() || status() != Status::ACTIVE)
        return false;
    return fromNotification || (m_userWinOnce && IsAnotherDay(saved().showPopupDate, Clock::utcNow()));
}

} // namespace rummage
