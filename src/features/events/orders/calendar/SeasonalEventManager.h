// The seasonal events: dated holiday seasons, at most one current, chosen by the server's clock from 11:00 UTC on their
// first date. The current one offers its one-off sale for three days, with a popup once a day, and dresses the
// endless sale and the weekly challenge's popups for the season.
#pragma once

#include "backend/FeatureManagerBase.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "features/events/orders/calendar/SeasonalEventProperties.h"
#include "store/StoreProduct.h"

#include <string_view>
#include <vector>

namespace rummage {

class ProfileSeasonalEvents;

class SeasonalEventManager : public FeatureManagerBase, public Singleton<SeasonalEventManager> {
public:
    static constexpr std::string_view PATH = "JSON/SeasonalEvents.json";
    /// Seconds of the device's clock between two looks for an event while none is current.
    static constexpr double UPDATE_INTERVAL_LONG = 60;
    /// The same while one is current, so that it ends on time.
    static constexpr double UPDATE_INTERVAL_SHORT = 1;
    static constexpr TimeSpan SALE_DURATION = TimeSpan::FromDays(3);
    /// What its purchases report as "saleName".
    static constexpr std::string_view SALE_NAME = "seasonalSale";

    /// An event has become current, or is current no longer.
    static inline Event<const SeasonalEventProperties&> OnStarted;
    static inline Event<const SeasonalEventProperties&> OnEnded;

    /// "seasonalEvents.enabled", and "seasonalEvents.saleMinimumLevel" for the sale.
    SeasonalEventManager() : FeatureManagerBase("seasonalEvents", "saleMinimumLevel") { }

    /// A file that cannot be read, or that repeats an id, leaves it uninitialised: off for the run.
    void Init() override;
    static ProfileSeasonalEvents& entry();
    /// Chooses the current event now.
    void Refresh();

    /// In the order of the file.
    const std::vector<SeasonalEventProperties>& events() const { return m_events; }
    /// Null while none is.
    const SeasonalEventProperties* current() const { return m_current; }

    /// Until the current event's end; zero once past it or without one.
    TimeSpan timeRemaining() const override;
    /// Until three days after the current event's start, whatever its end; zero once past that or without one.
    TimeSpan timeRemainingForSale() const;

    /// There is a current event, switched on, on the server's clock: only then does it dress other features.
    bool IsEventActive() const;
    /// Its sale may be bought: it has one, within both times, not bought, and the store sells it.
    bool isSaleValid() const;
    /// `isSaleValid` and the sale's level reached.
    bool IsSaleActive() const;
    /// The sale is active and its popup has not yet shown on this UTC day.
    bool IsGoingToShowPopup() const;
    /// Records today's showing of the sale popup and saves, when it is due; the caller opens the popup.
    bool HandleSalePopup();

private:
    void Update() override;
    bool IsExactStartTime();
    void UpdateCurrentEvent();
    void OnPurchaseComplete(bool success, const StoreProduct& product, const PurchaseContext& context);

    std::vector<SeasonalEventProperties> m_events;
    const SeasonalEventProperties* m_current = nullptr;
    double m_lastUpdate = 0;
    bool m_lastExactTimeChecked = false;
};

} // namespace rummage
