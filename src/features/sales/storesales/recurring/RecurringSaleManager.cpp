#include "features/sales/storesales/recurring/RecurringSaleManager.h"

#include "app/TimeUtils.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "engine/values/Checked.h"
#include "features/sales/storesales/widgets/SaleOffer.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "profile/sales/ProfileStoreOffers.h"
#include "store/StoreManager.h"

namespace rummage {
namespace {

int SavedLevel()
{
    return Profile::instance().progress().savedLevel;
}

} // namespace

RecurringSaleManager::RecurringSaleManager(std::string_view configKey)
    : m_enabledKey(std::string(configKey) + ".enabled"), m_minimumLevelKey(std::string(configKey) + ".minimumLevel"),
      m_everyXLevelKey(std::string(configKey) + ".autoOpenPopupEveryXLevel"),
      m_everyDayKey(std::string(configKey) + ".autoOpenPopupEveryDay")
{
}

void RecurringSaleManager::Init()
{
    m_initialized = true;
    CalculateCurrentSale();
}

bool RecurringSaleManager::isEnabled() const
{
    return Config::instance().GetValue(m_enabledKey, false);
}

int RecurringSaleManager::minimumLevel() const
{
    return ClampToInt(int64_t{Config::instance().GetValue(m_minimumLevelKey, 0)} - 1);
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
    const int everyXLevel = config.GetValue(m_everyXLevelKey, 0);
    if (everyXLevel > 0 && SavedLevel() >= int64_t{saved().lastLevelPopupShown} + everyXLevel)
        return true;
    return config.GetValue(m_everyDayKey, false) && Clock::isReady()
        && saved().lastDatePopupShown.date() != Clock::now().date();
}

bool RecurringSaleManager::HandlePopup()
{
    if (!IsGoingToShowPopup())
        return false;
    saved().lastLevelPopupShown = SavedLevel();
    saved().lastDatePopupShown = Clock::now();
    Profile::Save();
    return true;
}

void RecurringSaleManager::Update()
{
    if (m_initialized && m_status != Status::LOCKED && (m_status != Status::OFFLINE || Clock::isReady()))
        RefreshStatus(false);
}

void RecurringSaleManager::RefreshStatus(bool force)
{
    SetStatus(CalculateStatus(force));
}

void RecurringSaleManager::SetStatus(Status status)
{
    if (std::exchange(m_status, status) != status)
        RaiseOnStatusChanged();
}

RecurringSaleManager::Status RecurringSaleManager::CalculateStatus(bool force)
{
    if (!isEnabled())
        return statusWhileDisabled();
    if (SavedLevel() < minimumLevel())
        return Status::LOCKED;
    if (!isCandidate())
        return Status::NON_ACTIVE;
    if (!Clock::isReady() || !StoreManager::hasProducts())
        return Status::OFFLINE;
    if (force || Clock::utcNow() > endTime())
        CalculateCurrentSale();
    return Clock::utcNow() < endTime() ? Status::ACTIVE : Status::NON_ACTIVE;
}

void RecurringSaleManager::CalculateCurrentSale()
{
    if (!Clock::isReady() || !canPurchase() || SavedLevel() < minimumLevel())
        return;
    const DateTime now = Clock::utcNow();
    if (now - endTime() <= PAUSE)
        return;
    OpenWindow(now);
    Profile::Save();
}

void RecurringSaleManager::TryToUnlock()
{
    if (m_status != Status::LOCKED || !isEnabled())
        return;
    if (Clock::isReady())
        RefreshStatus(false);
    else
        SetStatus(Status::OFFLINE);
}

} // namespace rummage
