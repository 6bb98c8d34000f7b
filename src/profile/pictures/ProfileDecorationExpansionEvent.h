// The decoration expansion: buckets buy ten steps, each in a choice of colours.
#pragma once

#include "engine/core/Event.h"
#include "profile/Balance.h"
#include "profile/pictures/BucketEventEntry.h"

#include <array>

namespace rummage {

class ProfileDecorationExpansionEvent final : public BucketEventEntry {
public:
    static constexpr int MAX_STEPS = 10;

    /// The old and the new count, on every assignment.
    Event<int, int> OnCurrencyCountChanged;

    Balance currency{OnCurrencyCountChanged};
    int claimedReward = 0;
    std::array<int, MAX_STEPS> stepsDone{}; ///< The colours bought for each step.
    std::array<int, MAX_STEPS> stepsSet{};  ///< The colour that each step shows; 0 for none.

    void ResetCurrencies() { currency = 0; }
    using ProfileEntry::ResetEvent;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
