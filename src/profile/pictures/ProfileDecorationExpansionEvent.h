// The decoration expansion: buckets buy ten steps, each in a choice of colours.
#pragma once

#include "engine/core/Event.h"
#include "engine/values/DateTime.h"
#include "profile/Balance.h"
#include "profile/ProfileEntry.h"

#include <array>
#include <string>

namespace rummage {

/// Dates are server universal time.
class ProfileDecorationExpansionEvent final : public ProfileEntry {
public:
    static constexpr int MAX_STEPS = 10;

    /// The old and the new count, on every assignment.
    Event<int, int> OnCurrencyCountChanged;

    int currentEventId = 0; ///< Chooses the event's look, from 0.
    Balance currency{OnCurrencyCountChanged};
    DateTime startTime;
    DateTime endTime;
    bool isEventRunning = false;
    bool showedStartPopup = false;
    bool showedTutorialOverlay = false;
    bool showedTutorialHand = false;
    std::string analyticsID;
    std::string eventName;
    int claimedReward = 0;
    std::array<int, MAX_STEPS> stepsDone{}; ///< The colours bought for each step.
    std::array<int, MAX_STEPS> stepsSet{};  ///< The colour that each step shows; 0 for none.

    void ResetCurrencies() { currency = 0; }

private:
    void List(Fields& fields) override;
};

} // namespace rummage
