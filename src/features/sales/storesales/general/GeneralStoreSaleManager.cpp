/*
 * Finds, starts and ends the player's store-wide coin sale, whose state lives in the profile
 * rather than here. A refresh first lets CheckSale end or start a sale when a check is due or
 * forced, then derives the status from the saved start and end times. A new sale comes from the
 * configured window or, failing that, from the weekly slots, which Init must load first. What
 * changes the saved sale also saves the profile.
 */
#include "features/sales/storesales/general/GeneralStoreSaleManager.h"

#include "app/TimeUtils.h"
#include "base/Clock.h"
#include "base/JSONUtils.h"
#include "config/Config.h"
#include "engine/scene/Time.h"
#include "engine/values/Checked.h"
#include "features/sales/storesales/general/CoinBonus.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "segmentation/RemoteConfigManager.h"

#include <algorithm>

namespace rummage {
namespace {

using Entry = GeneralStoreSalePreDefinedEntry;

ProfileGeneralStoreSale& Saved()
{
    return Profile::instance().generalStoreSale();
}

// Makes one id for each round: "weekend" starting on 5 March 2024 becomes "weekend_05032024".
// TryStartNewSale asks by this id whether the round has had its sale.
std::string DatedID(const std::string& id, DateTime date)
{
    return id + "_" + date.ToString("ddMMyyyy");
}

Entry ReadEntry(const Json& node)
{
    const std::string id = node["saleID"].asString();
    // The timing and bonus come from the file, but the switch comes from the configuration, and a
    // slot that it doesn't mention is off.
    return {.id = id,
        .enabled = Config::instance().GetValue("generalStoreSale." + id + "Enabled", false),
        .startDay = node["startDayOfTheWeek"].asInt(),
        .startHour = node["startHour"].asInt(),
        .saleDuration = TimeSpan::FromMinutes(node["saleDuration"].asInt()),
        .percentMoreCoins = node["percentMoreCoins"].asInt()};
}

} // namespace

void GeneralStoreSaleManager::Init()
{
    InitPreDefinedEvents();
    StartStatus();
    RemoteConfigManager::OnGameParametersReceived.Subscribe(this, [this] { RefreshStatus(false); });
    Config::OnLoaded.Subscribe(this, [this] { RefreshStatus(false); });
    Level::OnComplete.Subscribe(this, [this] { ++m_levelsPlayed; });
    ListenForRestores();
    m_initialized = true;
}

void GeneralStoreSaleManager::OnProfileRestored(bool success)
{
    if (!success)
        return;
    // The sale that came with the restored profile is dropped, and the forced refresh then
    // searches at once instead of waiting for the next timed check.
    TryToUnlock();
    ResetCurrentSale();
    RefreshStatus(true);
}

void GeneralStoreSaleManager::InitPreDefinedEvents()
{
    const Json details = JSONUtils::LoadResource(JSON_PATH);
    for (const Json& node : details["preDefinedEventsTime"].items())
        m_preDefinedEvents.push_back(ReadEntry(node));

    ProfileGeneralStoreSale& saved = Saved();
    for (Entry& entry : m_preDefinedEvents) {
        for (const Entry& other : m_preDefinedEvents) {
            // The round shrinks to the shortest gap to another slot: gaps of 5 and 3 days leave 3.
            // Switched-off slots count too, and entries are told apart by address, not by id.
            if (&other != &entry)
                entry.roundDuration = std::min(entry.roundDuration, entry.GetTimeDiffToNextEvent(other));
        }
        // Older saves hold a running sale without its bonus.
        if (saved.isSaleRunning && saved.saleType == ESaleType::PRE_DEFINED && saved.percentMoreCoins == 0
            && saved.currentSaleId.starts_with(entry.id)) {
            // The saved id has a date after the slot's id, hence the match by prefix. Only a zero
            // is filled in, so a sale keeps the bonus it started with.
            saved.percentMoreCoins = entry.percentMoreCoins;
            Profile::Save();
        }
    }
}

bool GeneralStoreSaleManager::isConfigSaleEnabled()
{
    return Config::instance().GetValue("generalStoreSale.enabled", false);
}

bool GeneralStoreSaleManager::isEnabled() const
{
    return isConfigSaleEnabled() || std::ranges::any_of(m_preDefinedEvents, &Entry::enabled);
}

int GeneralStoreSaleManager::currentSalePercentMoreCoins()
{
    return Saved().percentMoreCoins;
}

DateTime GeneralStoreSaleManager::currentSaleEndTime()
{
    return Saved().endTime;
}

TimeSpan GeneralStoreSaleManager::timeRemaining() const
{
    return IsActive() ? TimeUtils::ClampTimeSpan(Saved().endTime - Clock::utcNow()) : TimeSpan::ZERO;
}

// Uses the saved bonus without asking whether the sale is active, which is left to the caller.
// With 50 percent, 125 coins make 187.5 and are rounded up to 190.
int GeneralStoreSaleManager::GetCalculatedCoinsAmount(double coins)
{
    return CoinsWithBonus(coins, Saved().percentMoreCoins);
}

Json GeneralStoreSaleManager::analytics() const
{
    return Json::Object({{"saleId", Saved().currentSaleId}, {"saleTimeLeft", timeRemaining().totalMinutes()},
        {"saleName", "GeneralStoreSale"}, {"extraPercentage", currentSalePercentMoreCoins() / 100.0},
        {"saleEndTime", currentSaleEndTime().ToIso8601()}});
}

// Goes by the type of the saved sale, so weekly and tester's sales have no limit. With the limit
// switched on but no number given it is 0, which CheckSale takes as already reached.
std::optional<int> GeneralStoreSaleManager::purchaseLimit()
{
    const Config& config = Config::instance();
    if (Saved().saleType != ESaleType::CONFIG
        || !config.GetValue("generalStoreSale.isGeneralStoreSaleLimitEnabled", false))
        return {};
    return config.GetValue("generalStoreSale.generalStoreSaleLimit", 0);
}

void GeneralStoreSaleManager::OnPurchase()
{
    if (!IsActive() || !purchaseLimit())
        return;
    CountOne(Saved().purchasesLimit);
    Profile::Save();
    // Forced, so that the purchase that reaches the limit ends the sale now and not at the next
    // timed check.
    RefreshStatus(true);
}

void GeneralStoreSaleManager::Update()
{
    // Time spent offline or before Init doesn't bring the next check nearer.
    if (m_initialized && status() != Status::OFFLINE)
        m_saleCheck.Count(Time::deltaTime());
    StoreSaleManager::Update();
}

void GeneralStoreSaleManager::RefreshOnline(bool force)
{
    // Must come before the status is set, as the check may replace the saved times that the status
    // is read from.
    if (m_saleCheck.TakeRefreshDue(force))
        CheckSale();
    const DateTime now = Clock::utcNow();
    // Both ends are inclusive, and isSaleRunning plays no part: a sale past its end reads OVER at
    // once, though its mark stays set until the next check clears it.
    SetStatus(Saved().startTime <= now && now <= Saved().endTime ? Status::ACTIVE : Status::OVER);
}

void GeneralStoreSaleManager::CheckSale()
{
    // Restarted before the early return below, so that a check that finds the sale still running
    // also begins a new interval.
    m_saleCheck.Restart();
    ProfileGeneralStoreSale& saved = Saved();
    if (saved.isSaleRunning) {
        const DateTime now = Clock::utcNow();
        // The status follows the times alone, so a sold-out sale has its end moved into the past.
        if (const auto limit = purchaseLimit(); limit && saved.purchasesLimit >= *limit)
            saved.endTime = std::min(saved.endTime, now.AddSeconds(-1));
        // The end itself still counts as running, as in RefreshOnline, which is why a sold-out
        // sale's end is put a second before now. Once a sale is ended, the same check goes on to
        // look for the next.
        if (now <= saved.endTime)
            return;
        EndCurrentSale();
    }
    TryStartNewSale();
}

void GeneralStoreSaleManager::EndCurrentSale()
{
    Saved().isSaleRunning = false;
    // Left standing, the count would sell the next configured sale out before it began.
    Saved().purchasesLimit = 0;
    Profile::Save();
}

void GeneralStoreSaleManager::TryStartNewSale() const
{
    const DateTime now = Clock::utcNow();
    std::optional<SaleInfo> sale = TryGetConfigSale(now);
    // The slots are tried only when no configured sale fits. One that fits but was already started
    // still keeps them out, because the id is checked after the choice is made.
    if (!sale)
        sale = TryGetPreDefined(now);
    if (sale && !Saved().WasSaleStarted(sale->id))
        SetCurrentSale(*sale);
}

std::optional<GeneralStoreSaleManager::SaleInfo> GeneralStoreSaleManager::TryGetConfigSale(DateTime now)
{
    if (!isConfigSaleEnabled())
        return {};
    const Config& config = Config::instance();
    const DateTime start = JSONUtils::DecodeDate(config.GetValue("generalStoreSale.startTime", ""));
    const DateTime end = JSONUtils::DecodeDate(config.GetValue("generalStoreSale.endTime", ""));
    const DateTime saleEnd = now.AddMinutes(config.GetValue("generalStoreSale.saleDuration", 0));
    // The whole duration must fit in the window: with a window of 48 hours and a sale of 24, a
    // player can start it in the first 24 hours only. The id is dated by the window's start, not
    // by now, so it stays the same throughout the window.
    if (now < start || end < saleEnd)
        return {};
    return SaleInfo{DatedID(config.GetValue("generalStoreSale.saleID", ""), start), ESaleType::CONFIG, now, saleEnd,
        config.GetValue("generalStoreSale.percentMoreCoins", 0)};
}

std::optional<GeneralStoreSaleManager::SaleInfo> GeneralStoreSaleManager::TryGetPreDefined(DateTime now) const
{
    for (const Entry& entry : m_preDefinedEvents) {
        const DateTime start = entry.GetStartTime(now, Entry::ERelativeToTimePoint::BEFORE_OR_EQUAL);
        const DateTime saleEnd = now + entry.saleDuration;
        // Measured from the slot's latest start, the sale must end within the round. With a round
        // of 72 hours and a sale of 48, it can start up to 24 hours in. The first slot in the
        // file's order that fits wins.
        if (entry.enabled && saleEnd <= start + entry.roundDuration)
            return SaleInfo{DatedID(entry.id, start), ESaleType::PRE_DEFINED, now, saleEnd, entry.percentMoreCoins};
    }
    return {};
}

void GeneralStoreSaleManager::SetCurrentSale(const SaleInfo& sale)
{
    Saved().StartSale(sale.id, sale.type, sale.saleStartTime, sale.saleEndTime, sale.percentMoreCoins);
    Profile::Save();
}

void GeneralStoreSaleManager::ResetCurrentSale()
{
    Saved().Reset();
    Profile::Save();
}

bool GeneralStoreSaleManager::ForceActivateStoreSale() const
{
    // EndCurrentSale leaves the type as it was, so a slot's sale that has ended blocks this too,
    // until a reset or another sale replaces it.
    if (Saved().saleType == ESaleType::PRE_DEFINED)
        return false;
    ResetCurrentSale();
    const Config& config = Config::instance();
    const DateTime now = Clock::utcNow();
    // The id goes in without a date, and the DEBUG type exempts the sale from the purchase limit.
    SetCurrentSale({config.GetValue("generalStoreSale.saleID", std::string()), ESaleType::DEBUG, now.AddDays(-1),
        now.AddDays(1), config.GetValue("generalStoreSale.percentMoreCoins", 0)});
    return true;
}

bool GeneralStoreSaleManager::IsGoingToShowSalePopup() const
{
    // The level count isn't saved, so a level has to be completed after Init before the popup may
    // show, even for a sale that was already running.
    return isUnlocked() && IsActive() && Saved().shouldShowSalePopup && m_levelsPlayed > 0;
}

bool GeneralStoreSaleManager::HandleSalePopup()
{
    if (!IsGoingToShowSalePopup())
        return false;
    Saved().shouldShowSalePopup = false;
    Profile::Save();
    return true;
}

} // namespace rummage
