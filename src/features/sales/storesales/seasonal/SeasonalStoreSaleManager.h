// The store-wide coin bonus of the dated seasons, each with its own store popup and buttons.
// It takes precedence over the general store sale. Nothing of it is saved.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/core/Event.h"
#include "engine/values/DateTime.h"
#include "engine/values/Json.h"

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

class SeasonalStoreSaleManager : public ManagerBase, public Singleton<SeasonalStoreSaleManager> {
public:
    enum class Status { LOCKED, ACTIVE, NON_ACTIVE, OFFLINE };

    static constexpr std::string_view PATH = "JSON/SeasonalStoreSaleEvents.json";
    /// Between two searches for an open season, by the device's clock.
    static constexpr TimeSpan UPDATE_CALCULATE_INTERVAL = TimeSpan::FromSeconds(60);

    static inline Event<> OnStatusChanged;

    void Init() override;

    Status status() const { return m_status; }
    bool IsActive() const { return m_status == Status::ACTIVE; }
    /// In file order.
    const std::vector<SeasonalStoreSaleProperties>& sales() const { return m_sales; }
    /// Never null while the sale is active.
    const SeasonalStoreSaleProperties* currentSale() const { return m_currentSale; }

    static bool isEnabled();
    /// A saved level. It locks the home button only: the bonus is for everyone.
    static int minimumLevel();
    static bool isUnlocked();
    static int percentMoreCoins();
    static int GetCalculatedCoinsAmount(double coins);
    TimeSpan timeRemaining() const;
    /// What a purchase with the bonus reports.
    Json analytics() const;

    void RefreshStatus(bool force);
    void TryToUnlock();

private:
    void Update() override;
    void SetStatus(Status status);
    void Load();
    void CalculateCurrentSale();

    Status m_status = Status::LOCKED;
    std::vector<SeasonalStoreSaleProperties> m_sales;
    const SeasonalStoreSaleProperties* m_currentSale = nullptr;
    DateTime m_lastCalculate;
};

} // namespace rummage
