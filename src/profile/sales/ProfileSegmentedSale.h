// The segmented sales that the game knows, each in the form in which the server sends it.
#pragma once

#include "engine/values/DateTime.h"
#include "engine/values/Json.h"
#include "profile/ProfileEntry.h"

#include <string>
#include <vector>

namespace rummage {

/// The definition of one sale.
struct SegmentedSaleData {
    static constexpr int NEVER_AUTO_OPEN = 99999999;

    std::string id;
    int priority = 0;
    int minimumLevel = 0;
    bool showTimerOnBtn = true;
    bool showDiscountOnBtn = true;
    int offPercent = 0;
    bool isOneTimeSale = false;
    bool showOnStore = false;
    bool showOnLossGamePopup = false;
    bool showOnMap = false;
    bool autoOpenPopupEveryDay = false;
    int timeLimit = 0; ///< Minutes that each player gets; 0 for no limit.
    std::string uiSet;
    int autoOpenPopupEveryXLevel = NEVER_AUTO_OPEN;
    DateTime endTime;
    Json rewards = Json::Array(); ///< As received.
    std::string productId;

    /// Whether both are the same offer. Rewards, time limit and end do not count.
    bool Equals(const SegmentedSaleData& other) const;

    void List(Fields& fields);
};

/// A sale and the player's state in it. Fields::Read and Fields::Write turn it from and to JSON.
struct SegmentedSaleEntry {
    using Data = SegmentedSaleData;

    DateTime timeLimitEnded;     ///< The end of the player's time limit, once it has begun.
    DateTime lastDatePopupShown; ///< Server universal time.
    int lastLevelPopupShown = 0;
    Data data{};

    void List(Fields& fields);
};

class ProfileSegmentedSale final : public ProfileEntry {
public:
    std::vector<std::string> purchasedSaleIDs;
    std::vector<SegmentedSaleEntry> salesData;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
