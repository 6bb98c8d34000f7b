#include "features/sales/offers/chain/ChainSaleManager.h"

#include "app/TimeUtils.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "economy/rewards/RewardManager.h"
#include "features/sales/offers/steps/PurchaseHistory.h"
#include "profile/Profile.h"
#include "profile/sales/ProfileOfferSales.h"

#include <fmt/core.h>

namespace rummage {
namespace {

/// The products of steps 2 to 4 while no template is known.
constexpr std::string_view BUILT_IN_PRODUCTS[] = {"chainSale1", "chainSale2", "chainSale3"};

bool Any(const CatalogueSale&)
{
    return true;
}

} // namespace

ChainSaleManager::ChainSaleManager() : StoreSaleManager("chainSale") { }

void ChainSaleManager::Init()
{
    StartStatus();
    m_catalogue.Load(PATH);
    CalculateCurrentSale();
    RefreshTemplate(false);
    StoreManager::OnPurchaseComplete.Subscribe(this, &ChainSaleManager::OnPurchaseComplete);
    ListenForChanges();
    CheckLastPurchases();
    m_initialized = true;
}

ProfileChainSale& ChainSaleManager::saved() const
{
    return Profile::instance().chainSale();
}

int ChainSaleManager::itemsCollected() const
{
    return saved().itemsCollected;
}

TimeSpan ChainSaleManager::timeRemaining() const
{
    if (status() != Status::ACTIVE || !m_currentSale)
        return TimeSpan::ZERO;
    return TimeUtils::ClampTimeSpan(m_currentSale->endTime - Clock::utcNow());
}

std::string ChainSaleManager::buttonVisualPath() const
{
    if (m_currentSale)
        return m_currentSale->buttonPath;
    const CatalogueSale* running = m_catalogue.Search(Clock::utcNow(), Any, false);
    return running ? running->buttonPath : "";
}

std::string ChainSaleManager::LinkToShare() const
{
    return Config::instance().GetValue(Key("shareLink"), std::string());
}

int ChainSaleManager::GetDiscount(int saleNum) const
{
    const std::vector<int> discounts = Config::instance().GetArray<int>(Key("discountValues"));
    return saleNum >= 1 && saleNum <= static_cast<int>(discounts.size()) ? discounts[saleNum - 1] : 0;
}

std::optional<std::string> ChainSaleManager::ProductOfStep(int saleNum) const
{
    if (saleNum < 2 || saleNum > MAX_UI_SLOTS)
        return std::nullopt;
    return m_template ? m_template->iaps[saleNum - 2] : std::string(BUILT_IN_PRODUCTS[saleNum - 2]);
}

std::vector<Reward> ChainSaleManager::GetRewards(int saleNum) const
{
    if (!m_template)
        return {};
    const size_t index = saleNum == MAX_ITEMS_INCLUDING_FINAL ? 1 : 0;
    if (index >= m_template->rewards.size())
        return {};
    return RewardManager::instance().GetRewards(m_template->rewards[index]);
}

bool ChainSaleManager::Claim(int saleNum, const Json& addedParameters)
{
    if (saleNum != itemsCollected() + 1 || ProductOfStep(saleNum))
        return false;
    const std::vector<Reward> rewards = GetRewards(saleNum);
    if (rewards.empty())
        return false;
    ClaimDrawn(rewards, addedParameters);
    return true;
}

void ChainSaleManager::ClaimDrawn(const std::vector<Reward>& rewards, const Json& addedParameters)
{
    // The step is counted before the grant saves, so that both are in one save.
    ++saved().itemsCollected;
    RewardManager::instance().Claim(rewards, std::string(REWARD_PREFIX), addedParameters);
    Profile::Save();
}

Json ChainSaleManager::SaleParameters(int saleNum) const
{
    return Json::Object({{"transactionSlot", saleNum},
        {"saleId", m_currentSale ? SaleCatalogue::AnalyticsDate(m_currentSale->startTime) : ""},
        {"saleName", fmt::format("chainSaleTemplate{}", currentTemplateID())},
        {"saleSeasonalName", m_currentSale ? m_currentSale->id : ""}});
}

void ChainSaleManager::RefreshTemplate(bool saveTemplateForSale)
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

void ChainSaleManager::CountStep()
{
    ++saved().itemsCollected;
    Profile::Save();
}

void ChainSaleManager::CreditPurchase(int saleNum, const std::string& product)
{
    if (saleNum == itemsCollected() + 1 && saleNum < MAX_ITEMS_INCLUDING_FINAL && ProductOfStep(saleNum) == product)
        CountStep();
}

void ChainSaleManager::CheckLastPurchases()
{
    // Purchases are recorded in UTC, and so is the sale's window.
    const DateTime now = Clock::utcNow();
    if (!m_currentSale || !Clock::isReady() || !StoreManager::hasProducts() || !m_currentSale->isOpen(now))
        return;
    VisitPurchasesInWindow(m_currentSale->startTime, m_currentSale->endTime, REWARD_PREFIX,
        [this](const std::string& product) { CreditPurchase(itemsCollected() + 1, product); });
}

void ChainSaleManager::OnPurchaseComplete(bool success, const StoreProduct& product, const PurchaseContext& context)
{
    const Json& analytics = context["analytics"];
    if (success && m_currentSale && analytics["saleName"].asString().starts_with("chainSaleTemplate")
        && analytics["saleSeasonalName"].asString() == m_currentSale->id)
        CreditPurchase(analytics["transactionSlot"].asInt(), product.id);
    CheckLastPurchases();
}

void ChainSaleManager::RefreshOnline(bool force)
{
    const bool wasOffline = status() == Status::OFFLINE;
    if (!m_currentSale && (m_searches.TakeTurn() || force))
        CalculateCurrentSale();
    const DateTime now = Clock::utcNow();
    if (!m_currentSale) {
        SetStatus(Status::NON_ACTIVE);
    } else if (itemsCollected() < MAX_ITEMS_INCLUDING_FINAL && m_currentSale->isOpen(now)) {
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

void ChainSaleManager::OnProfileRestored(bool success)
{
    // The restored save may speak of another sale: it is the one to take up.
    m_currentSale = nullptr;
    if (!success)
        return;
    TryToUnlock();
    RefreshStatus(true);
}

void ChainSaleManager::CalculateCurrentSale()
{
    if (!isUnlocked() || !Clock::isReady())
        return;
    m_currentSale = m_catalogue.ChooseCurrent(m_currentSale, saved().currentSaleID, Clock::utcNow(), Any, Any, false);
    if (!m_currentSale || m_currentSale->id == saved().currentSaleID)
        return;
    ProfileChainSale& entry = saved();
    entry.currentSaleID = m_currentSale->id;
    entry.itemsCollected = 0;
    entry.currentSaleTemplate.clear();
    Profile::Save();
    RefreshTemplate(false);
}

} // namespace rummage
