// One flash sale of the schedule. A player who comes by within its window gets it for its time limit, once.
#pragma once

#include "engine/values/DateTime.h"
#include "engine/values/Json.h"
#include "profile/records/Reward.h"

#include <string>
#include <vector>

namespace rummage {

struct FlashSale {
    explicit FlashSale(const Json& json);

    /// Whether its window, which leaves out `endTime`, holds that moment.
    bool CheckTimeStart(DateTime time) const { return startTime <= time && time < endTime; }
    /// The player has neither used up its purchases nor let it pass.
    bool CanStart() const;
    /// Only for the profile's current sale: what is left of its time limit, cut off at the end of its window.
    TimeSpan timeLeft() const;
    bool isActive() const { return timeLeft() > TimeSpan::ZERO; }
    /// That string with `morePercent`; empty when there is no percentage to show.
    std::string DiscountText(std::string_view stringId) const;

    std::string id;
    DateTime startTime;
    DateTime endTime;
    TimeSpan timeLimit; ///< Seconds in the file.
    std::string productId;
    int morePercent;
    int purchaseLimit;
    /// Levels between two automatic overlays within one run.
    int autoOpenPopupEveryLevel;
    std::vector<Reward> parsedRewards;

    // Templates
    std::string buttonPath;
    std::string overlayPath; ///< Empty when it never opens by itself.
    std::string storeContentPath;
    std::string storePopupPath;
    std::string collectorFullPath;
    std::string timeUpPath;

    /// The popup that announces it together with a general store sale.
    std::string generalStorePopup;
    std::string generalStorePopupObjectiveStringId;
    std::string storePopupTitleStringId;
    std::string collectorFullTitleStringId;
    std::string timeUpTitleStringId;
};

} // namespace rummage
