// What a path of steps taken in order asks of its sale: the steps, which of them are bought, their rewards, and the
// free claim. The popup, its step elements and the shift between them serve every such sale through it.
#pragma once

#include "engine/values/DateTime.h"
#include "profile/records/Reward.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class Json;

class StepSale {
public:
    /// Steps taken in the current sale; the next one is this + 1.
    virtual int itemsCollected() const = 0;
    /// The steps of one sale.
    virtual int totalSteps() const = 0;
    /// Its steps may be taken and bought now.
    virtual bool isSelling() const = 0;
    /// Without the server's clock or the store's catalogue: nothing is shown or sold.
    virtual bool isOffline() const = 0;
    virtual TimeSpan timeRemaining() const = 0;
    /// Tells one sale from the next: a popup acts only on the sale that it shows.
    virtual std::string saleKey() const = 0;
    /// The store product of a paid step; none for a free one.
    virtual std::optional<std::string> ProductOfStep(int step) const = 0;
    /// A new draw of a free step's rewards, or of what a paid one shows.
    virtual std::vector<Reward> GetRewards(int step) const = 0;
    /// Takes the next step when it is free, granting a new draw of its rewards in the same save.
    void Claim(int step, const Json& addedParameters);

    int nextStep() const { return itemsCollected() + 1; }

protected:
    ~StepSale() = default;

    /// Its reward source, and the transaction name of its free steps.
    virtual std::string_view transactionName() const = 0;
    /// Counts one more step taken, and leaves the save to the caller.
    virtual void AdvanceStep() = 0;
    /// Takes `step` with a save, when it is the next one, not the last, and `product` is the one that it sells.
    void CreditPurchase(int step, const std::string& product);
    /// From the walk of the purchase history: takes the next step when `product` is the one that it sells.
    void CreditPurchase(const std::string& product) { CreditPurchase(nextStep(), product); }
};

} // namespace rummage
