/*
 * Spends, recharges and stores lives, working on data held in the profile. Update moves the state
 * to READY once the clock is ready and back to WAITING when it is not, and lives recharge only in
 * READY. The stored time of the next recharge drives this: once it has passed, the lives due are
 * added and it moves on by whole intervals.
 */
#include "economy/lives/LivesManager.h"

#include "base/Clock.h"
#include "config/Config.h"
#include "economy/EconomyHooks.h"
#include "engine/values/Checked.h"
#include "profile/Profile.h"
#include "profile/economy/ProfileLives.h"
#include "profile/purchases/ProfilePurchases.h"
#include "profile/purchases/ProfileWebShop.h"

#include <algorithm>

namespace rummage {
namespace {

/// No prize adds up to more than this, so without a purchase a longer period comes from a tampered clock.
constexpr TimeSpan MAX_UNPAID_UNLIMITED_TIME = TimeSpan::FromHours(150);

ProfileLives& Lives()
{
    return Profile::instance().lives();
}

bool HasEverPaid()
{
    Profile& profile = Profile::instance();
    return !profile.previousPurchases().purchases.empty() || !profile.webShop().previousPurchases.empty();
}

} // namespace

void LivesManager::Init()
{
    m_initialized = true;
    SetState(State::WAITING);
}

void LivesManager::SetState(State state)
{
    m_state = state;
    if (state == State::READY)
        AddDueLives();
}

int LivesManager::maxLivesRechargeCap() const
{
    return ClampToInt(
        int64_t{Config::instance().GetValue("lives.rechargeCap", 0)} + EconomyHooks::extraLivesCapacity());
}

TimeSpan LivesManager::rechargeInterval() const
{
    return TimeSpan::FromMinutes(Config::instance().GetValue("lives.rechargeDuration", 0.f));
}

DateTime LivesManager::GetTime() const
{
    return Clock::isReady() ? Clock::utcNow() : DateTime::UtcNow();
}

TimeSpan LivesManager::timeToNextRecharge() const
{
    if (!isRecharging())
        return TimeSpan::ZERO;
    return std::max(TimeSpan::ZERO, std::min(Lives().nextRechargeTime - GetTime(), rechargeInterval()));
}

TimeSpan LivesManager::timeToFullRecharge() const
{
    if (!isRecharging())
        return -TimeSpan::MAX;
    // The life now charging needs the time left, each further one a whole interval. With 2 of 5
    // lives, 10 minutes left and an interval of 30, that is 10 + 30 × 2 = 70 minutes.
    return timeToNextRecharge() + rechargeInterval() * (maxLivesRechargeCap() - Lives().count - 1);
}

float LivesManager::rechargeProgress() const
{
    return Clamp01(static_cast<float>(Divide(timeToNextRecharge().totalSeconds(), rechargeInterval().totalSeconds())));
}

int LivesManager::livesBankBalance() const
{
    int64_t balance = 0;
    for (const LifeVoucher& voucher : Lives().vouchers)
        balance += voucher.count;
    return ClampToInt(balance);
}

bool LivesManager::hasUnlimitedLives() const
{
    return Lives().unlimitedEndTime > Clock::now();
}

bool LivesManager::TryToTakeOneLife()
{
    const bool unlimited = hasUnlimitedLives();
    if (!unlimited && Lives().count < 1)
        return false;
    // The flags change only when a life is granted. They are set before it is deducted, since 6
    // lives under a cap of 5 would no longer count as beyond it afterwards.
    m_isUsedUnlimitedLives = unlimited;
    m_isBeyondMaxRechargeCap = !unlimited && Lives().count > maxLivesRechargeCap();
    if (!unlimited)
        --Lives().count;
    return true;
}

void LivesManager::GiveUnlimitedLives(int minutes)
{
    // Counts from the later of the old end and now. At 10:00, 30 minutes give 10:50 if the period
    // ran until 10:20, and 10:30 if it was already over.
    Lives().unlimitedEndTime = std::max(Lives().unlimitedEndTime, Clock::now()).AddMinutes(minutes);
}

void LivesManager::AddVoucher(LifeVoucher::SourceType sourceType, std::string sourceData, int count)
{
    const LifeVoucher voucher{sourceType, count, std::move(sourceData)};
    Lives().vouchers.push_back(voucher);
    Profile::Save();
    OnVoucherAdded.Raise(voucher);
    OnVoucherAmountChanged.Raise();
}

bool LivesManager::ConsumeVoucher(int index)
{
    auto& vouchers = Lives().vouchers;
    if (!HasIndex(vouchers, index))
        return false;
    // A copy, because handlers of the event below may change the list; the index is tested again
    // before erasing for the same reason.
    const LifeVoucher voucher = At(vouchers, index);
    AddLivesUpToCap(voucher.count);
    OnConsumedVoucher.Raise(voucher);
    if (HasIndex(vouchers, index))
        vouchers.erase(vouchers.begin() + index);
    Profile::Save();
    OnVoucherAmountChanged.Raise();
    return true;
}

void LivesManager::AddLivesUpToCap(int count)
{
    // With a cap of 5, 4 lives plus 3 give 5. 7 plus 3 also give 5 here, and the next line then
    // keeps the 7.
    const int64_t raised = std::min<int64_t>(int64_t{Lives().count} + count, maxLivesRechargeCap());
    Lives().count = std::max<int64_t>(Lives().count, raised);
}

void LivesManager::DiscardOverchargedLives(bool isNeedSaveProfile)
{
    if (Lives().count <= maxLivesRechargeCap())
        return;
    Lives().count = maxLivesRechargeCap();
    if (isNeedSaveProfile)
        Profile::Save();
    m_isBeyondMaxRechargeCap = false;
}

void LivesManager::Update()
{
    if (m_state == State::INITIAL)
        return;
    // Returning here protects the stored recharge time: UpdateRecharge would find nothing
    // recharging and overwrite it, and the lives due from it would be lost.
    if (!Clock::isReady())
        return SetState(State::WAITING);
    if (m_state == State::WAITING)
        return SetState(State::READY);
    UpdateRecharge();
    VerifyUnlimitedEndDate();
}

bool LivesManager::isRecharging() const
{
    return m_state == State::READY && Lives().count < maxLivesRechargeCap();
}

void LivesManager::UpdateRecharge()
{
    const DateTime latest = GetTime() + rechargeInterval();
    // While the lives are full the time is pushed ahead on each update, so a life spent starts a
    // whole interval. A stored time more than one interval ahead is pulled back.
    if (!isRecharging() || Lives().nextRechargeTime > latest)
        Lives().nextRechargeTime = latest;
    else
        AddDueLives();
}

void LivesManager::AddDueLives()
{
    ProfileLives& lives = Lives();
    if (!isRecharging() || GetTime() < lives.nextRechargeTime)
        return;
    const int64_t interval = std::max<int64_t>(rechargeInterval().ticks(), 0);
    const int64_t missing = int64_t{maxLivesRechargeCap()} - lives.count;
    const int64_t overdue = (GetTime() - lives.nextRechargeTime).ticks();
    // With 1 of 5 lives, an interval of 30 minutes and a recharge time 65 minutes ago, 65 / 30 + 1
    // = 3 lives are due, and the time moves on by 90 minutes to 25 from now. Without an interval,
    // all the missing lives come at once, which also avoids dividing by zero.
    const int64_t due = interval > 0 ? std::min(overdue / interval + 1, missing) : missing;
    lives.count = lives.count + due;
    lives.nextRechargeTime += TimeSpan::FromTicks(due * interval);
}

void LivesManager::VerifyUnlimitedEndDate()
{
    const DateTime latest = Clock::now() + MAX_UNPAID_UNLIMITED_TIME;
    if (Lives().unlimitedEndTime <= latest || HasEverPaid())
        return;
    Lives().unlimitedEndTime = latest;
    Profile::Save();
}

} // namespace rummage
