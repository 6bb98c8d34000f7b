// The small offers beside the store, each little more than a window of time.
#pragma once

#include "config/SegmentTypes.h"
#include "engine/values/DateTime.h"
#include "engine/values/Enum.h"
#include "profile/ProfileEntry.h"

#include <string>
#include <vector>

namespace rummage {

NAMED_ENUM(InactivePayersSaleType, NONE, FIRST, SECOND);

/// What the sales that come round after a pause have in common.
class ProfileRecurringSale : public ProfileEntry {
public:
    DateTime endTime;            ///< Server universal time.
    DateTime lastDatePopupShown; ///< Server time in the device's zone.
    int lastLevelPopupShown = 0;
};

class ProfileInactivePayersSale final : public ProfileRecurringSale {
public:
    InactivePayersSaleType saleType{};
    HabitSegment saleHabitSegment{}; ///< As it was when the sale began; chooses the product.

private:
    void List(Fields& fields) override;
};

class ProfileRemoveAdsSale final : public ProfileRecurringSale {
public:
    bool alreadyPurchased = false;

private:
    void List(Fields& fields) override;
};

class ProfileUnlimitedLivesSale final : public ProfileEntry {
public:
    DateTime startTime;
    DateTime endTime;
    bool isBought = false;

private:
    void List(Fields& fields) override;
};

class ProfileLimitedTimeOffers final : public ProfileEntry {
public:
    DateTime beginnerBundleEndTime;

    /// When the beginner bundle ends; unset when it is not on offer. The first call in reach of it starts its time.
    DateTime getsBeginnersBundleTime();

private:
    void List(Fields& fields) override;
};

/// The free boosters for a video. Both are saved levels.
class ProfileBoostPackageOffer final : public ProfileEntry {
public:
    int lastRewardedVideoWatchedLevel = 0;
    int lastOfferShownLevel = 0;

private:
    void List(Fields& fields) override;
};

class ProfileSeasonalEvents final : public ProfileEntry {
public:
    std::vector<std::string> purchases; ///< The events whose sale was bought.
    DateTime lastSalePrompt;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
