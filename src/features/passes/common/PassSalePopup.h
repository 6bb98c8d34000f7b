// The offer of a pass's premium pass, in two forms: the ordinary one, and the last chance after the pass has ended,
// which sells the premium rewards still unclaimed and counts down. The purchase is recorded by the pass itself as the
// store completes it, so the popup only starts it and closes.
#pragma once

#include "app/windows/Popup.h"
#include "profile/records/Reward.h"
#include "store/StoreProduct.h"

#include <vector>

namespace rummage {

class PassSalePopup : public Popup {
protected:
    virtual std::string productId() const = 0;
    virtual PurchaseContext context(bool isFromLastChance) const = 0;
    /// What the last chance sells, which the purchase itself pays.
    virtual std::vector<Reward> lastChanceRewards() const = 0;
    /// Until it closes by itself, as what it sells ends; nought or less once it has.
    virtual TimeSpan timeLeft(bool isFromLastChance) const = 0;
    /// Fills the reward slots of the form shown.
    virtual void ShowRewards(bool isFromLastChance) = 0;

    bool isFromLastChance() const { return m_isFromLastChance; }

    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;

private:
    void OnPurchaseComplete(bool success);

    bool m_isFromLastChance = false;
    bool m_purchaseInProgress = false;
};

} // namespace rummage
