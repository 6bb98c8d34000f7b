// One live segmented sale: a saved or remote entry with its rewards read, its product settled and its end fixed.
// Make one only while the server clock is ready and the catalogue is loaded.
#pragma once

#include "features/sales/storesales/segmented/SegmentedSaleUISets.h"
#include "profile/sales/ProfileSegmentedSale.h"

namespace rummage {

class SegmentedSale {
public:
    static constexpr std::string_view PACK_PREFIX = "segmentedSale";
    /// The variant of a product that also ends the ads.
    static constexpr std::string_view PACK_REMOVE_ADS_PREFIX = "segmentedSaleRemoveAds";
    static constexpr const char* SALE_NAME = "segmentedSale";

    /// Starts the entry's time limit, unless it has begun.
    SegmentedSale(SegmentedSaleEntry entry, const SegmentedSaleUISets& uiSets);

    const std::string& id() const { return data().id; }
    const std::string& productID() const { return data().productId; }
    const SegmentedSaleData& data() const { return profileEntry.data; }
    /// Only for a valid sale.
    const SegmentedSaleUISet& uiSet() const { return *m_uiSet; }
    const std::vector<Reward>& parsedRewards() const { return m_parsedRewards; }
    /// The whole hours of its first unlimited reward; 0 without one.
    int unlimitedPrizesHours() const;

    bool IsValid() const;
    bool unlocked() const;
    bool canBePurchased() const;
    /// Whether it is still on; false without the server clock.
    bool CheckTime() const;
    TimeSpan timeRemaining() const;
    /// When it ends for this player: the end of the time limit once begun, else the sale's own end.
    DateTime calculatedEndTime() const { return m_calculatedEndTime; }

    /// Whether it has a banner there.
    bool ShouldShowOn(SalePlace place) const;
    bool ShouldShowOnMap() const;

    PurchaseContext AsEngineAnalytics(bool isFromMapIcon) const;

    /// What is saved of it.
    SegmentedSaleEntry profileEntry;

private:
    bool ValidateRewards() const;
    DateTime CalculateEndTime();

    const SegmentedSaleUISet* m_uiSet;
    std::vector<Reward> m_parsedRewards;
    DateTime m_calculatedEndTime;
};

} // namespace rummage
