// The season pass's popups: the offer of the premium pass, whose last-chance form sells the premium rewards that an
// ended season left unclaimed, and the popup that opens a new season.
#pragma once

#include "app/windows/Popup.h"
#include "features/passes/common/PassSalePopup.h"

namespace rummage {

class SeasonPassSalePopup : public PassSalePopup {
private:
    void OnInit() override;
    std::string productId() const override;
    PurchaseContext context(bool isFromLastChance) const override;
    std::vector<Reward> lastChanceRewards() const override;
    TimeSpan timeLeft(bool isFromLastChance) const override;
    void ShowRewards(bool isFromLastChance) override;
};

class SeasonStartPopup : public Popup {
private:
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;

    float m_idleLastNormalizedTime = 0;
};

} // namespace rummage
