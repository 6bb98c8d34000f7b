/*
 * Keeps the weekly window and the player's progress in the profile and derives the sale's status
 * from them. RefreshOnline compares the window with the sale's clock, switches between ACTIVE and
 * OVER, and calculates the next window once one has ended. Progress comes from purchases, either
 * reported live by the store or found later in the recorded history, and from free steps;
 * AdvanceStep counts a step without saving. The popup methods share one saved date, which limits
 * automatic opening to once a day.
 */
#include "features/sales/offers/endless/EndlessSaleManager.h"

#include "app/TimeUtils.h"
#include "base/Clock.h"
#include "economy/rewards/RewardManager.h"
#include "features/sales/offers/steps/PurchaseHistory.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/sales/ProfileOfferSales.h"
#include "store/StoreManager.h"

#include <fmt/core.h>

namespace rummage {
namespace {

// The paid steps are 4, 10, 16 and so on up to 76, thirteen in all.
constexpr int FIRST_PAID_STEP = 4;
constexpr int PAID_STEP_EVERY = 6;
constexpr int PAID_STEPS = 13;

} // namespace

EndlessSaleManager::EndlessSaleManager() : StoreSaleManager("endlessSale") { }

void EndlessSaleManager::Init()
{
    StartStatus();
    Level::OnVictory.Subscribe(this, [this](Level&) { m_userDidWinOnce = true; });
    StoreManager::OnPurchaseComplete.Subscribe(this, &EndlessSaleManager::OnPurchaseComplete);
    ListenForChanges();
    CheckLastPurchases();
    m_initialized = true;
}

std::optional<std::string> EndlessSaleManager::ProductOfStep(int step) const
{
    // Step 10 gives 6, a multiple of six, and so "endlessSale02"; step 5 gives 1 and is free. The
    // last test ends the products at "endlessSale13", step 76.
    const int sinceFirst = step - FIRST_PAID_STEP;
    if (sinceFirst < 0 || sinceFirst % PAID_STEP_EVERY != 0 || sinceFirst / PAID_STEP_EVERY >= PAID_STEPS)
        return std::nullopt;
    return fmt::format("{}{:02}", REWARD_PREFIX, sinceFirst / PAID_STEP_EVERY + 1);
}

ProfileEndlessSale& EndlessSaleManager::saved() const
{
    return Profile::instance().endlessSale();
}

int EndlessSaleManager::itemsCollected() const
{
    return saved().itemsCollected;
}

DateTime EndlessSaleManager::startTime() const
{
    return saved().startTime;
}

DateTime EndlessSaleManager::endTime() const
{
    return saved().endTime;
}

DateTime EndlessSaleManager::eventNow() const
{
    return saved().usingUTC ? Clock::utcNow() : Clock::now();
}

TimeSpan EndlessSaleManager::timeRemaining() const
{
    // Zero unless the sale is active, so a window still to come never shows as time left.
    return status() == Status::ACTIVE ? TimeUtils::ClampTimeSpan(endTime() - eventNow()) : TimeSpan::ZERO;
}

std::string EndlessSaleManager::startDateID() const
{
    return fmt::format("{:02}{}", startTime().isoWeek(), startTime().year());
}

bool EndlessSaleManager::isSelling() const
{
    return status() == Status::ACTIVE;
}

bool EndlessSaleManager::isOffline() const
{
    return status() == Status::OFFLINE;
}

bool EndlessSaleManager::freeItemAvailable() const
{
    // Without the catalogue no step counts as available, not even a free one.
    return nextStep() < MAX_SALES && StoreManager::hasProducts() && !ProductOfStep(nextStep());
}

std::vector<Reward> EndlessSaleManager::GetRewards(int step) const
{
    // The reward tables use the plain step number, "endlessSale7", while the products of paid
    // steps count on two digits, "endlessSale07".
    return RewardManager::instance().GetRewards(fmt::format("{}{}", REWARD_PREFIX, step));
}

void EndlessSaleManager::AdvanceStep()
{
    ++saved().itemsCollected;
}

void EndlessSaleManager::CalculatesNewEvent()
{
    // Progress is reset together with the window, so the steps of the old one are lost from here
    // on. The start is derived from the end: Monday 11:00 less 72 hours is Friday 11:00.
    ProfileEndlessSale& sale = saved();
    sale.itemsCollected = 0;
    sale.endTime = TimeUtils::GetNextWeekDay(Clock::utcNow(), DayOfWeek::MONDAY, START_HOUR);
    sale.startTime = sale.endTime - WINDOW;
    sale.usingUTC = true;
    Profile::Save();
}

void EndlessSaleManager::CheckLastPurchases()
{
    if (!Clock::isReady() || !StoreManager::hasProducts())
        return;
    // Purchases are recorded in UTC, whichever clock the window keeps.
    const DateTime now = Clock::utcNow();
    // Moves the window from the sale's clock to UTC. On a device two hours ahead the shift is 2 h,
    // and a start saved as 11:00 becomes 09:00 UTC; for a window kept in UTC the shift is about
    // zero.
    const TimeSpan shift = eventNow() - now;
    const DateTime start = startTime() - shift;
    const DateTime end = endTime() - shift;
    if (now < start || now > end)
        return;
    VisitPurchasesInWindow(start, end, REWARD_PREFIX, [this](const std::string& product) { CreditPurchase(product); });
}

void EndlessSaleManager::OnPurchaseComplete(bool success, const StoreProduct& product, const PurchaseContext& context)
{
    // The sale id ties the payment to its window: one begun in an earlier window no longer matches
    // and takes no step in this one.
    const Json& analytics = context["analytics"];
    if (!success || analytics["saleName"].asString() != SALE_NAME || analytics["saleId"].asString() != startDateID())
        return;
    CreditPurchase(analytics["transactionSlot"].asInt(), product.id);
}

bool EndlessSaleManager::IsGoingToShowPopup(bool fromNotification) const
{
    if (!isUnlocked() || status() != Status::ACTIVE)
        return false;
    return fromNotification || (m_userDidWinOnce && IsAnotherDay(saved().lastForcePopupShowingTime, eventNow()));
}

bool EndlessSaleManager::HandleForceEventPopup(bool fromNotification)
{
    if (!IsGoingToShowPopup(fromNotification))
        return false;
    // Only the date is kept, by the sale's own clock, because the next check compares days and not
    // hours.
    saved().lastForcePopupShowingTime = eventNow().date();
    Profile::Save();
    return true;
}

void EndlessSaleManager::RefreshOnline(bool /*force*/)
{
    // Read before SetStatus overwrites it, as the crediting at the end depends on it.
    const bool wasOffline = status() == Status::OFFLINE;
    if (endTime() == DateTime::MIN)
        CalculatesNewEvent();
    // Done at most once in a run: a saved start that lies in the future is calculated afresh.
    // Afterwards a coming window is left alone and counts as OVER until it begins.
    if (!m_startTimeChecked && startTime() > eventNow()) {
        CalculatesNewEvent();
        m_startTimeChecked = true;
        return;
    }
    const DateTime now = eventNow();
    if (itemsCollected() < MAX_SALES && startTime() <= now && now <= endTime()) {
        SetStatus(Status::ACTIVE);
    } else {
        SetStatus(Status::OVER);
        // A path finished early is also OVER, but its window stays in place until the end, so the
        // steps do not start again within the same weekend.
        if (now >= endTime())
            CalculatesNewEvent();
    }
    // A payment that cleared before the clock or the catalogue was there is credited now.
    if (wasOffline)
        CheckLastPurchases();
}

} // namespace rummage
