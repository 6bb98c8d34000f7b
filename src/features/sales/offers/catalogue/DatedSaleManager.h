// A sale of steps whose dated editions come from a built-in calendar, with templates that fill their steps. It keeps
// the edition that the player works on, its template, the search for the next one, and the crediting of bought steps.
// A sale adds its steps, which editions it accepts, and what else a new edition resets.
//
// Its save entry has `currentSaleID`, `itemsCollected` and `currentSaleTemplate`; its configuration prefix heads its
// products and its analytics name ("<prefix>Template<id>"), and holds "enabled", "minimumLevel" and "template".
#pragma once

#include "app/TimeUtils.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "engine/values/Json.h"
#include "features/sales/offers/catalogue/SaleCatalogue.h"
#include "features/sales/offers/steps/PurchaseHistory.h"
#include "features/sales/storesales/StoreSaleManager.h"
#include "profile/Profile.h"

#include <string>
#include <string_view>

namespace rummage {

/// The statuses of a dated sale, numbered as the reports know them.
enum class DatedSaleStatus { LOCKED = 0, ACTIVE = 1, NON_ACTIVE = 2, OFFLINE = 3 };

template <class TEntry>
class DatedSaleManager : public StoreSaleManager<DatedSaleStatus> {
public:
    using Status = DatedSaleStatus;

    /// The edition that the status speaks of. None when the calendar has nothing for this player.
    const CatalogueSale* currentSale() const { return m_currentSale; }
    /// Every edition of the calendar, whoever it is for.
    const std::vector<CatalogueSale>& editions() const { return m_catalogue.sales(); }
    /// Empty before a template has been read.
    const std::string& currentTemplateID() const { return m_template.id; }
    int itemsCollected() const { return saved().itemsCollected; }
    TimeSpan timeRemaining() const override
    {
        if (status() != Status::ACTIVE || !m_currentSale)
            return TimeSpan::ZERO;
        return TimeUtils::ClampTimeSpan(m_currentSale->endTime - Clock::utcNow());
    }

    /// "saleId", "saleName" and "saleSeasonalName" of the current edition, for its claims and purchases.
    Json SaleParameters() const
    {
        return Json::Object({{"saleId", m_currentSale ? SaleCatalogue::AnalyticsDate(m_currentSale->startTime) : ""},
            {"saleName", analyticsName()}, {"saleSeasonalName", m_currentSale ? m_currentSale->id : ""}});
    }

    /// Chooses the template; with `saveTemplateForSale`, fixes it for the current edition.
    void RefreshTemplate(bool saveTemplateForSale)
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

    /// Credits the purchases of the next step's product recorded inside the current edition's window.
    void CheckLastPurchases()
    {
        // Purchases are recorded in UTC, and so are the windows.
        const DateTime now = Clock::utcNow();
        if (!m_currentSale || !isOnline() || !m_currentSale->isOpen(now))
            return;
        VisitPurchasesInWindow(m_currentSale->startTime, m_currentSale->endTime, productPrefix(),
            [this](const std::string& product) { CreditStep(itemsCollected() + 1, product); });
    }

protected:
    /// `builtIn` fills the steps until a template of the calendar is chosen.
    DatedSaleManager(std::string prefix, std::string_view path, SaleTemplate builtIn)
        : StoreSaleManager(prefix), m_prefix(std::move(prefix)), m_path(path), m_template(std::move(builtIn))
    {
    }

    virtual TEntry& saved() const = 0;
    /// The steps of an edition.
    virtual int stepCount() const = 0;
    /// Takes step `step` when it is the next one and `product` is the one that it sells.
    virtual void CreditStep(int step, const std::string& product) = 0;
    /// Whether the player may take an edition that the calendar chose.
    virtual bool accepts(const CatalogueSale&) const { return true; }
    /// Whether the edition that the save names stays the player's, though `accepts` may not say so yet.
    virtual bool keepsSaved(const CatalogueSale& sale) const { return accepts(sale); }
    /// Whether, with none running, the next to start is the one to wait for.
    virtual bool waitsForTheNext() const { return false; }
    /// Whether the current edition may sell now, besides its window and its steps.
    virtual bool isValidNow(const CatalogueSale&) const { return true; }
    /// What else a new edition resets in the save, before it is saved.
    virtual void OnNewSale(TEntry&) { }

    const SaleTemplate& currentTemplate() const { return m_template; }
    std::string productPrefix() const { return m_prefix; }

    /// From Init: reads the calendar, takes up the saved edition and credits what was bought in it.
    void StartDatedSale()
    {
        StartStatus();
        m_catalogue.Load(m_path);
        CalculateCurrentSale();
        RefreshTemplate(false);
        StoreManager::OnPurchaseComplete.Subscribe(this, &DatedSaleManager::OnPurchaseComplete);
        ListenForChanges();
        CheckLastPurchases();
    }

    bool isRefreshDue() const override { return true; }
    bool waitsWhileLocked() const override { return false; }

    void RefreshOnline(bool force) override
    {
        const bool wasOffline = status() == Status::OFFLINE;
        if (!m_currentSale && (m_searches.TakeTurn() || force))
            CalculateCurrentSale();
        const DateTime now = Clock::utcNow();
        if (!m_currentSale) {
            SetStatus(Status::NON_ACTIVE);
        } else if (itemsCollected() < stepCount() && isValidNow(*m_currentSale) && m_currentSale->isOpen(now)) {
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

    void OnProfileRestored(bool success) override
    {
        // The restored save may speak of another edition: it is the one to take up.
        m_currentSale = nullptr;
        if (!success)
            return;
        TryToUnlock();
        RefreshStatus(true);
    }

    /// The edition that runs, or the saved one, or with `waitsForTheNext` the next to start; a new one starts the
    /// saved progress afresh.
    void CalculateCurrentSale()
    {
        // Asked of the unlock too, before the status has left LOCKED.
        if (!isUnlocked() || !Clock::isReady())
            return;
        m_currentSale = m_catalogue.ChooseCurrent(
            m_currentSale, saved().currentSaleID, Clock::utcNow(),
            [this](const CatalogueSale& sale) { return keepsSaved(sale); },
            [this](const CatalogueSale& sale) { return accepts(sale); }, waitsForTheNext());
        if (!m_currentSale || m_currentSale->id == saved().currentSaleID)
            return;
        TEntry& entry = saved();
        entry.currentSaleID = m_currentSale->id;
        entry.itemsCollected = 0;
        entry.currentSaleTemplate.clear();
        OnNewSale(entry);
        Profile::Save();
        RefreshTemplate(false);
    }

    SaleCatalogue m_catalogue;

private:
    std::string analyticsName() const { return m_prefix + "Template" + m_template.id; }

    /// The store's result: a step bought in the current edition is taken, also when its payment clears in a later
    /// run; one of an edition that has ended since leaves the current one alone.
    void OnPurchaseComplete(bool success, const StoreProduct& product, const PurchaseContext& context)
    {
        const Json& analytics = context["analytics"];
        if (success && m_currentSale && analytics["saleName"].asString().starts_with(m_prefix + "Template")
            && analytics["saleSeasonalName"].asString() == m_currentSale->id)
            CreditStep(analytics["transactionSlot"].asInt(), product.id);
        CheckLastPurchases();
    }

    std::string m_prefix;
    std::string m_path;
    const CatalogueSale* m_currentSale = nullptr;
    SaleTemplate m_template;
    SearchThrottle m_searches;
};

} // namespace rummage
