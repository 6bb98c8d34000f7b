#include "features/sales/offers/endless/CustomEndlessSaleManager.h"

#include "analytics/AnalyticsManager.h"
#include "app/TimeUtils.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "economy/rewards/RewardManager.h"
#include "engine/core/Log.h"
#include "features/sales/offers/steps/PurchaseHistory.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/events/ProfileChallenges.h"
#include "profile/sales/ProfileOfferSales.h"

#include <algorithm>
#include <cctype>

namespace rummage {
namespace {

std::string Lower(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// The products and rewards of the steps before any template has been read.
SaleTemplate BuiltInTemplate()
{
    return {.id = "0",
        .iaps = {"customEndlessSale1", "customEndlessSale2", "customEndlessSale3"},
        .rewards = {"customEndlessSale2", "customEndlessSale4", "customEndlessSale6"}};
}

} // namespace

CustomEndlessSaleManager::CustomEndlessSaleManager()
    : StoreSaleManager("customEndlessSale"), m_template(BuiltInTemplate())
{
}

void CustomEndlessSaleManager::Init()
{
    StartStatus();
    m_catalogue.Load(PATH);
    Level::OnVictory.Subscribe(this, [this](Level&) { m_shouldShowPopup = true; });
    CalculateCurrentSale();
    RefreshTemplate(false);
    StoreManager::OnPurchaseComplete.Subscribe(this, &CustomEndlessSaleManager::OnPurchaseComplete);
    ListenForChanges();
    CheckLastPurchases();
    m_initialized = true;
}

ProfileCustomEndlessSale& CustomEndlessSaleManager::saved() const
{
    return Profile::instance().customEndlessSale();
}

int CustomEndlessSaleManager::itemsCollected() const
{
    return saved().itemsCollected;
}

TimeSpan CustomEndlessSaleManager::timeRemaining() const
{
    if (status() != Status::ACTIVE || !m_currentSale)
        return TimeSpan::ZERO;
    return TimeUtils::ClampTimeSpan(m_currentSale->endTime - Clock::utcNow());
}

std::string CustomEndlessSaleManager::validButtonPath() const
{
    const DateTime now = Clock::utcNow();
    if (m_currentSale) {
        const bool isValid
            = m_currentSale->isRunning(now) && itemsCollected() < MAX_SALES && IsAvailable(*m_currentSale);
        return isValid ? m_currentSale->buttonPath : "";
    }
    const CatalogueSale* running = m_catalogue.Search(
        now, [this](const CatalogueSale& sale) { return IsAvailable(sale); }, false);
    return running ? running->buttonPath : "";
}

std::optional<std::string> CustomEndlessSaleManager::ProductOfStep(int step) const
{
    if (step < 1 || step > MAX_SALES || step % 2 == 0)
        return std::nullopt;
    return m_template.iaps[step / 2];
}

std::vector<Reward> CustomEndlessSaleManager::GetRewards(int step) const
{
    const size_t index = step / 2 - 1;
    if (step < 1 || step > MAX_SALES || step % 2 != 0 || index >= m_template.rewards.size()) {
        Log::Warning("[CustomEndlessSaleManager] Invalid Sale Number , default prize return");
        return RewardManager::instance().GetRewards("customEndlessSale2");
    }
    return RewardManager::instance().GetRewards(m_template.rewards[index]);
}

void CustomEndlessSaleManager::AdvanceStep()
{
    ++saved().itemsCollected;
}

Json CustomEndlessSaleManager::SaleParameters() const
{
    return Json::Object({{"saleId", m_currentSale ? SaleCatalogue::AnalyticsDate(m_currentSale->startTime) : ""},
        {"saleName", std::string(REWARD_PREFIX) + "Template" + m_template.id}, {"saleSeasonalName", saleKey()}});
}

void CustomEndlessSaleManager::RefreshTemplate(bool saveTemplateForSale)
{
    const int configured = Config::instance().GetValue(Key("template"), 0);
    const std::string id = m_catalogue.ChooseTemplate(saved().currentSaleTemplate, configured);
    if (saveTemplateForSale) {
        saved().currentSaleTemplate = id;
        Profile::Save();
    }
    if (const SaleTemplate* chosen = m_catalogue.FindTemplate(id))
        m_template = *chosen;
}

void CustomEndlessSaleManager::CheckLastPurchases()
{
    const DateTime now = Clock::utcNow();
    if (!m_currentSale || !Clock::isReady() || !StoreManager::hasProducts() || !m_currentSale->isOpen(now))
        return;
    VisitPurchasesInWindow(m_currentSale->startTime, m_currentSale->endTime, REWARD_PREFIX,
        [this](const std::string& product) { CreditPurchase(product); });
}

void CustomEndlessSaleManager::OnPurchaseComplete(
    bool success, const StoreProduct& product, const PurchaseContext& context)
{
    const Json& analytics = context["analytics"];
    if (!success || !m_currentSale || !analytics["saleName"].asString().starts_with(REWARD_PREFIX)
        || analytics["saleSeasonalName"].asString() != m_currentSale->id)
        return;
    CreditPurchase(analytics["transactionSlot"].asInt(), product.id);
}

bool CustomEndlessSaleManager::IsGoingToShowPopup(bool fromNotification) const
{
    if (!isUnlocked() || status() != Status::ACTIVE)
        return false;
    if (!m_shouldShowPopup)
        return fromNotification;
    return fromNotification || IsAnotherDay(saved().lastForcePopupShowingTime, Clock::utcNow());
}

bool CustomEndlessSaleManager::HandleForceEventPopup(bool fromNotification)
{
    if (!IsGoingToShowPopup(fromNotification))
        return false;
    saved().lastForcePopupShowingTime = Clock::utcNow().date();
    Profile::Save();
    return true;
}

bool CustomEndlessSaleManager::IsSearchDue() const
{
    const TimeSpan sinceCalculate = DateTime::UtcNow() - m_lastCalculate;
    return sinceCalculate > UPDATE_CALCULATE_INTERVAL || sinceCalculate < TimeSpan::ZERO;
}

void CustomEndlessSaleManager::RefreshOnline(bool force)
{
    const bool wasOffline = status() == Status::OFFLINE;
    if (!m_currentSale && (force || IsSearchDue())) {
        m_lastCalculate = DateTime::UtcNow();
        CalculateCurrentSale();
    }
    const DateTime now = Clock::utcNow();
    if (!m_currentSale) {
        SetStatus(Status::NON_ACTIVE);
    } else if (itemsCollected() < MAX_SALES && IsValidByWarmUpChallenge(m_currentSale->relatedToWarmUpChallengeID)
        && m_currentSale->isOpen(now)) {
        SetStatus(Status::ACTIVE);
    } else {
        if (now >= m_currentSale->endTime || force)
            CalculateCurrentSale();
        SetStatus(Status::NON_ACTIVE);
    }
    // A payment that cleared before the clock or the catalogue was there is credited now.
    if (wasOffline)
        CheckLastPurchases();
}

void CustomEndlessSaleManager::OnProfileRestored(bool success)
{
    // The restored save may speak of another edition: it is the one to take up.
    m_currentSale = nullptr;
    StoreSaleManager::OnProfileRestored(success);
}

void CustomEndlessSaleManager::CalculateCurrentSale()
{
    // Asked of the unlock too, before the status has left LOCKED.
    if (!isUnlocked() || !Clock::isReady())
        return;
    const DateTime now = Clock::utcNow();
    const CatalogueSale* savedSale = m_catalogue.Find(saved().currentSaleID);
    // While the country is unknown, the saved edition cannot be told to fail its filter: it is kept.
    const bool isCountryKnown = !AnalyticsManager::countryCode().empty();
    if (!m_currentSale && savedSale && (!isCountryKnown || CheckEventCountryFilter(savedSale->countryFilter)))
        m_currentSale = savedSale;
    if (m_currentSale && m_currentSale->isRunning(now))
        return;
    m_currentSale = m_catalogue.Search(
        now, [this](const CatalogueSale& sale) { return CheckEventCountryFilter(sale.countryFilter); }, true);
    if (!m_currentSale || m_currentSale->id == saved().currentSaleID)
        return;
    ProfileCustomEndlessSale& entry = saved();
    entry.currentSaleID = m_currentSale->id;
    entry.itemsCollected = 0;
    entry.currentSaleTemplate.clear();
    entry.lastForcePopupShowingTime = DateTime::MIN;
    Profile::Save();
    RefreshTemplate(false);
}

bool CustomEndlessSaleManager::CheckEventCountryFilter(const std::vector<std::string>& countryFilter) const
{
    if (forceAllowAllCountries || countryFilter.empty())
        return true;
    const std::string country = Lower(AnalyticsManager::countryCode());
    if (country.empty())
        return false;
    return std::ranges::any_of(countryFilter, [&](const std::string& entry) { return Lower(entry) == country; });
}

bool CustomEndlessSaleManager::IsValidByWarmUpChallenge(const std::string& warmUpID) const
{
    return ignoreWarmUpValidation || warmUpID.empty()
        || Profile::instance().warmUpChallenge().completedChallenges.contains(warmUpID);
}

bool CustomEndlessSaleManager::IsAvailable(const CatalogueSale& sale) const
{
    return CheckEventCountryFilter(sale.countryFilter) && IsValidByWarmUpChallenge(sale.relatedToWarmUpChallengeID);
}

} // namespace rummage
