#include "features/sales/storesales/seasonal/SeasonalStoreSaleManager.h"

#include "app/TimeUtils.h"
#include "backend/cloud/SaveProgressManager.h"
#include "base/Clock.h"
#include "base/JSONUtils.h"
#include "config/Config.h"
#include "engine/core/Log.h"
#include "features/sales/storesales/general/CoinBonus.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "store/StoreManager.h"

#include <algorithm>

namespace rummage {

SeasonalStoreSaleProperties::SeasonalStoreSaleProperties(const Json& node)
    : id(node["id"].asString()), startTime(JSONUtils::DecodeDate(node["startTime"])),
      endTime(JSONUtils::DecodeDate(node["endTime"])), storePopupName(node["storePopupName"].asString()),
      buttonPath(node["uiPrefabButton"].asString()), bottomBarButtonPath(node["uiPrefabBottomBarButton"].asString()),
      bottomBarIconPath(node["uiBottomBarIcon"].asString())
{
}

bool SeasonalStoreSaleProperties::CheckTime() const
{
    const DateTime now = Clock::utcNow();
    return startTime <= now && now < endTime;
}

void SeasonalStoreSaleManager::Init()
{
    m_status = isEnabled() ? Status::OFFLINE : Status::LOCKED;
    Load();
    CalculateCurrentSale();
    SaveProgressManager::OnSyncFinished.Subscribe(
        this, [this](bool success, const SaveProgressManager::SyncResult& result) {
            if (!success || !result.isDataRestored)
                return;
            TryToUnlock();
            RefreshStatus(true);
        });
    m_initialized = true;
}

void SeasonalStoreSaleManager::Load()
{
    try {
        const Json table = JSONUtils::LoadResource(PATH);
        for (const Json& node : table["sales"].items()) {
            SeasonalStoreSaleProperties sale(node);
            if (std::ranges::count(m_sales, sale.id, &SeasonalStoreSaleProperties::id) > 0)
                return;
            m_sales.push_back(std::move(sale));
        }
    } catch (const JsonError& error) {
        Log::Warning("[SeasonalStoreSaleManager] {}", error.what());
    }
}

bool SeasonalStoreSaleManager::isEnabled()
{
    return Config::instance().GetValue("seasonalStoreSale.enabled", false);
}

int SeasonalStoreSaleManager::minimumLevel()
{
    return ClampToInt(int64_t{Config::instance().GetValue("seasonalStoreSale.minimumLevel", 0)} - 1);
}

bool SeasonalStoreSaleManager::isUnlocked()
{
    return isEnabled() && Profile::instance().progress().savedLevel >= minimumLevel();
}

int SeasonalStoreSaleManager::percentMoreCoins()
{
    return Config::instance().GetValue("seasonalStoreSale.percentMoreCoins", 0);
}

int SeasonalStoreSaleManager::GetCalculatedCoinsAmount(double coins)
{
    return CoinsWithBonus(coins, percentMoreCoins());
}

TimeSpan SeasonalStoreSaleManager::timeRemaining() const
{
    return IsActive() ? TimeUtils::ClampTimeSpan(m_currentSale->endTime - Clock::utcNow()) : TimeSpan::ZERO;
}

Json SeasonalStoreSaleManager::analytics() const
{
    if (!m_currentSale)
        return Json::Object();
    return Json::Object(
        {{"saleId", m_currentSale->startTime.ToString("ddMMyyyy")}, {"saleTimeLeft", timeRemaining().totalMinutes()},
            {"saleName", "SeasonalStoreSale"}, {"extraPercentage", percentMoreCoins() / 100.0},
            {"saleEndTime", m_currentSale->endTime.ToIso8601()}, {"saleSeasonalName", m_currentSale->id}});
}

void SeasonalStoreSaleManager::Update()
{
    if (m_status != Status::LOCKED && (m_status != Status::OFFLINE || Clock::isReady()))
        RefreshStatus(false);
}

void SeasonalStoreSaleManager::SetStatus(Status status)
{
    if (std::exchange(m_status, status) != status)
        OnStatusChanged.Raise();
}

void SeasonalStoreSaleManager::CalculateCurrentSale()
{
    if (m_status == Status::LOCKED) {
        m_currentSale = nullptr;
    } else if (Clock::isReady() && !(m_currentSale && m_currentSale->CheckTime())) {
        const auto open = std::ranges::find_if(m_sales, &SeasonalStoreSaleProperties::CheckTime);
        m_currentSale = open == m_sales.end() ? nullptr : &*open;
    }
}

void SeasonalStoreSaleManager::RefreshStatus(bool force)
{
    if (!isEnabled())
        return SetStatus(Status::LOCKED);
    if (!Clock::isReady() || !StoreManager::hasProducts())
        return SetStatus(Status::OFFLINE);

    // A device clock set back counts as due, or nothing would be looked for until it had caught up.
    const TimeSpan sinceCalculate = DateTime::UtcNow() - m_lastCalculate;
    const bool isDue = sinceCalculate > UPDATE_CALCULATE_INTERVAL || sinceCalculate < TimeSpan::ZERO;
    if (!m_currentSale && (force || isDue)) {
        m_lastCalculate = DateTime::UtcNow();
        CalculateCurrentSale();
    }
    if (!m_currentSale)
        return SetStatus(Status::NON_ACTIVE);

    const DateTime now = Clock::utcNow();
    if (m_currentSale->startTime <= now && now <= m_currentSale->endTime)
        return SetStatus(Status::ACTIVE);
    if (force || now >= m_currentSale->endTime)
        CalculateCurrentSale();
    SetStatus(Status::NON_ACTIVE);
}

void SeasonalStoreSaleManager::TryToUnlock()
{
    if (m_status != Status::LOCKED || !isEnabled())
        return;
    if (Clock::isReady())
        RefreshStatus(false);
    else
        SetStatus(Status::OFFLINE);
}

} // namespace rummage
