// The store-wide coin bonus of the dated seasons, each with its own store popup and buttons.
// It takes precedence over the general store sale. Nothing of it is saved.
#pragma once

#include "engine/values/DateTime.h"
#include "engine/values/Json.h"
#include "features/sales/storesales/StoreSaleManager.h"

#include <string>
#include <vector>

namespace rummage {

struct SeasonalStoreSaleProperties {
    explicit SeasonalStoreSaleProperties(const Json& node);

    /// Whether the season is open by the server's clock.
    bool CheckTime() const;

    std::string id;
    DateTime startTime;
    DateTime endTime;
    std::string storePopupName;
    std::string buttonPath;          ///< The template of the home button's visual.
    std::string bottomBarButtonPath; ///< The template of the badge on the shop's tab button.
    std::string bottomBarIconPath;   ///< The picture on that button.
};

enum class SeasonalStoreSaleStatus { LOCKED, ACTIVE, NON_ACTIVE, OFFLINE };

class SeasonalStoreSaleManager : public StoreSaleManager<SeasonalStoreSaleStatus>,
                                 public Singleton<SeasonalStoreSaleManager> {
public:
    static constexpr std::string_view PATH = "JSON/SeasonalStoreSaleEvents.json";
    /// Between two searches for an open season, by the device's clock.
    static constexpr TimeSpan UPDATE_CALCULATE_INTERVAL = TimeSpan::FromSeconds(60);

    SeasonalStoreSaleManager() : StoreSaleManager("seasonalStoreSale") { }
    void Init() override;

    bool IsActive() const { return status() == Status::ACTIVE; }
    /// In file order.
    const std::vector<SeasonalStoreSaleProperties>& sales() const { return m_sales; }
    /// Never null while the sale is active.
    const SeasonalStoreSaleProperties* currentSale() const { return m_currentSale; }

    /// Its bonus is for everyone: the status follows its switch alone.
    int unlockLevel() const override { return -1; }
    /// Its "minimumLevel", which locks its home button only, as the player counts levels.
    int buttonUnlockLevel() const;
    static int percentMoreCoins();
    static int GetCalculatedCoinsAmount(double coins);
    TimeSpan timeRemaining() const override;
    /// What a purchase with the bonus reports.
    Json analytics() const;

private:
    /// Every frame, as the season's window opens and closes by the clock.
    bool isRefreshDue() const override { return true; }
    void RefreshOnline(bool force) override;
    void OnProfileRestored(bool success) override;
    void Load();
    void CalculateCurrentSale();

    std::vector<SeasonalStoreSaleProperties> m_sales;
    const SeasonalStoreSaleProperties* m_currentSale = nullptr;
    DateTime m_lastCalculate;
};

} // namespace rummage
