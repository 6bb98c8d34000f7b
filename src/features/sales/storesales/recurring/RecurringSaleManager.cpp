/*
 * Runs the cycle of windows shared by the recurring sales: an online refresh opens a window when
 * one is due and derives the status from the saved end time. Subclasses supply the eligibility,
 * the saved record and the writing of a window, and the profile is saved here after they write.
 */
#include "features/sales/storesales/recurring/RecurringSaleManager.h"

#include "app/TimeUtils.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "features/sales/storesales/widgets/SaleOffer.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "profile/sales/ProfileStoreOffers.h"

namespace rummage {
namespace {

int SavedLevel()
{
    return Profile::instance().progress().savedLevel;
}

} // namespace

void RecurringSaleManager::Init()
{
    // The first frame derives the status, even of a sale that is switched off, which then goes on being asked.
    SetStatus(Status::NON_ACTIVE);
    m_initialized = true;
    CalculateCurrentSale();
}

DateTime RecurringSaleManager::endTime() const
{
    return saved().endTime;
}

TimeSpan RecurringSaleManager::timeRemaining() const
{
    return IsActive() ? TimeUtils::ClampTimeSpan(endTime() - Clock::utcNow()) : TimeSpan::ZERO;
}

PurchaseContext RecurringSaleManager::AsEngineAnalytics(bool isFromMapIcon) const
{
    return SaleContext(timeRemaining(), saleName(), saleName(), isFromMapIcon);
}

bool RecurringSaleManager::IsGoingToShowPopup() const
{
    if (!IsActive())
        return false;
    const Config& config = Config::instance();
    const int everyXLevel = config.GetValue(Key("autoOpenPopupEveryXLevel"), 0);
    if (everyXLevel > 0 && HaveLevelsPassed(SavedLevel(), saved().lastLevelPopupShown, everyXLevel))
        return true;
    return config.GetValue(Key("autoOpenPopupEveryDay"), false) && Clock::isReady()
        && IsAnotherDay(saved().lastDatePopupShown, Clock::now());
}

bool RecurringSaleManager::HandlePopup()
{
    if (!IsGoingToShowPopup())
        return false;
    // Both marks are written whichever rule made the popup due, so the level count and the day
    // start afresh together.
    saved().lastLevelPopupShown = SavedLevel();
    saved().lastDatePopupShown = Clock::now();
    Profile::Save();
    return true;
}

void RecurringSaleManager::RefreshOnline(bool force)
{
    // Losing eligibility hides a running window but keeps its end time, so a player who is
    // eligible again before then gets the rest of it.
    if (!isCandidate())
        return SetStatus(Status::NON_ACTIVE);
    if (force || Clock::utcNow() > endTime())
        CalculateCurrentSale();
    SetStatus(Clock::utcNow() < endTime() ? Status::ACTIVE : Status::NON_ACTIVE);
}

void RecurringSaleManager::CalculateCurrentSale()
{
    if (!Clock::isReady() || !canPurchase() || !hasReachedUnlockLevel())
        return;
    const DateTime now = Clock::utcNow();
    // While a window runs the difference is negative, so even a forced call can't replace it. One
    // that ended on the 1st at noon holds the next off until after noon on the 8th.
    if (now - endTime() <= PAUSE)
        return;
    OpenWindow(now);
    Profile::Save();
}

void RecurringSaleManager::ResetSale() const
{
    saved().Reset();
    Profile::Save();
}

} // namespace rummage
