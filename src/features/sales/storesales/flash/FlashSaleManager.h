// Starts and ends the flash sales of the built-in schedule, which a remote definition may add to or override.
// One runs at a time. scripts/make-flash-sales writes the schedule.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "features/sales/storesales/flash/FlashSale.h"
#include "store/StoreProduct.h"

#include <optional>

namespace rummage {

class FlashSaleManager : public ManagerBase, public Singleton<FlashSaleManager> {
public:
    using Sale = FlashSale;
    enum class State { LOCKED, ACTIVE, NON_ACTIVE, OFFLINE };

    static constexpr std::string_view PATH = "JSON/FlashSaleEvents.json";
    static constexpr const char* SALE_NAME = "flashSale";
    static constexpr const char* REVIVE_TYPE = "BannerFlashSale";
    /// How often a new sale is looked for, on the device's clock.
    static constexpr TimeSpan UPDATE_CALCULATE_INTERVAL = TimeSpan::FromSeconds(60);

    /// Also when one sale follows another with no pause, or the running one is defined anew.
    static inline Event<> OnStateChanged;

    void Init() override;

    State state() const { return m_state; }
    bool isStateActive() const { return m_state == State::ACTIVE; }
    static bool isEnabled();
    /// The saved level from which sales run.
    static int minimumLevel();
    static bool isUnlocked();
    void TryToUnlock();

    /// Null for none. Good until the next remote definition arrives.
    const Sale* currentSale() const;
    /// Zero unless ACTIVE.
    TimeSpan timeRemaining() const;
    PurchaseContext AsEngineAnalytics() const;

    bool IsGoingToShowPopup() const;
    /// True when the overlay is due, which then counts as shown.
    bool HandlePopup();

    /// Whether the last flash sale that was bought sold that product.
    bool IsRevive(const std::string& productId) const { return m_lastBoughtSaleProductId == productId; }
    void ReviveParametersClear() { m_lastBoughtSaleProductId.reset(); }

    void LoadRemote(std::string data);
    void LoadRemoteReset(bool reset);

private:
    void OnCreate() override;
    void Update() override;

    void Load();
    void AddSales(const Json& definition);
    void RefreshStatus(bool force);
    void CalculateCurrentSale();
    void SetState(State state);
    void OnPurchaseComplete(bool success, const StoreProduct& product, const PurchaseContext& context);

    std::vector<Sale> m_sales;
    State m_state = State::LOCKED;
    /// The current sale when OnStateChanged was last raised.
    std::string m_announcedSaleId;
    DateTime m_lastCalculate;
    bool m_hasPlayedLevel = false;
    std::optional<int> m_lastLevelPopupShown;
    std::optional<std::string> m_lastBoughtSaleProductId;
};

} // namespace rummage
