// Cooldowns of the ads, and the videos left to watch for a revive ("RV": rewarded video; "OOT": out of time).
#pragma once

#include "engine/values/DateTime.h"
#include "profile/ProfileEntry.h"

namespace rummage {

class ProfileAdvertisement final : public ProfileEntry {
public:
    DateTime lastStoreRVShown;
    DateTime firstRVInLastDay;
    int ootRVCounter = 0;
    int ootRVCounterLeftPerLevel = 0;
    DateTime firstOotRVInLastDay;
    DateTime dontShowAdsUntil;
    DateTime overrideAdsCooldownUntil;
    int cooldownOverrideSeconds = 0;

    void ResetsOotRVCounterLeftPerLevel();
    /// The revive videos left today.
    int GetRVOotCounterPerDay() const;
    /// Counts one revive video against the day and the level.
    void HandleWatchedRVOot();

private:
    void List(Fields& fields) override;
    bool isReviveDayOver() const;
};

} // namespace rummage
