/*
 * Holds the table of seasonal sales and keeps track of the one that is open. Init loads the table
 * and points m_currentSale at an entry; RefreshOnline then sets the status by that entry's times
 * and searches again once it has ended. The coin bonus comes from the configuration and is the
 * same for every season.
 */
#include "features/sales/storesales/seasonal/SeasonalStoreSaleManager.h"

#include "app/TimeUtils.h"
#include "base/Clock.h"
#include "base/JSONUtils.h"
#include "config/Config.h"
#include "engine/core/Log.h"
#include "features/sales/storesales/general/CoinBonus.h"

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
    // The end is excluded, so where one season ends at the instant another starts, only the later
    // one is open.
    return startTime <= now && now < endTime;
}

void SeasonalStoreSaleManager::Init()
{
    // The order matters: CalculateCurrentSale reads the status and searches the table, so both
    // must be there before it.
    StartStatus();
    Load();
    CalculateCurrentSale();
    ListenForRestores();
    m_initialized = true;
}

void SeasonalStoreSaleManager::OnProfileRestored(bool success)
{
    if (!success)
        return;
    // The restored profile may have unlocked the sale where the old one had not, so this is tried
    // before the status is derived.
    TryToUnlock();
    RefreshStatus(true);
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
        // An error ends the load, but the sales read before it stay in the list.
        Log::Warning("[SeasonalStoreSaleManager] {}", error.what());
    }
}

int SeasonalStoreSaleManager::buttonUnlockLevel() const
{
    return Config::instance().GetValue(Key("minimumLevel"), 0);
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
    // The percentage is sent as a fraction, 25 as 0.25, and the time left in minutes.
    return Json::Object(
        {{"saleId", m_currentSale->startTime.ToString("ddMMyyyy")}, {"saleTimeLeft", timeRemaining().totalMinutes()},
            {"saleName", "SeasonalStoreSale"}, {"extraPercentage", percentMoreCoins() / 100.0},
            {"saleEndTime", m_currentSale->endTime.ToIso8601()}, {"saleSeasonalName", m_currentSale->id}});
}

void SeasonalStoreSaleManager::CalculateCurrentSale()
{
    if (status() == Status::LOCKED) {
        // A locked sale keeps no season, whatever the clock says.
        m_currentSale = nullptr;
    } else if (Clock::isReady() && !(m_currentSale && m_currentSale->CheckTime())) {
        // Reached only when no open season is held. Where two overlap, the first in the table
        // wins.
        const auto open = std::ranges::find_if(m_sales, &SeasonalStoreSaleProperties::CheckTime);
        // The pointer leads into m_sales, so the entries must stay where they are for as long as
        // it is held.
        m_currentSale = open == m_sales.end() ? nullptr : &*open;
    }
}

void SeasonalStoreSaleManager::RefreshOnline(bool force)
{
    // A device clock set back counts as due, or nothing would be looked for until it had caught up.
    const TimeSpan sinceCalculate = DateTime::UtcNow() - m_lastCalculate;
    const bool isDue = sinceCalculate > UPDATE_CALCULATE_INTERVAL || sinceCalculate < TimeSpan::ZERO;
    // With no season held, the table is searched once an interval and not at every refresh, unless
    // forced.
    if (!m_currentSale && (force || isDue)) {
        m_lastCalculate = DateTime::UtcNow();
        CalculateCurrentSale();
    }
    if (!m_currentSale)
        return SetStatus(Status::NON_ACTIVE);

    const DateTime now = Clock::utcNow();
    if (m_currentSale->startTime <= now && now <= m_currentSale->endTime)
        return SetStatus(Status::ACTIVE);
    // Even if another season is found here, the status is NON_ACTIVE until the next refresh, so
    // seasons that follow each other directly still pass through a change of status.
    if (force || now >= m_currentSale->endTime)
        CalculateCurrentSale();
    SetStatus(Status::NON_ACTIVE);
}

} // namespace rummage
