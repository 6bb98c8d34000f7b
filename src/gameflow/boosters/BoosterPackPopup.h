// The popups that sell a pack of one booster for coins. Show parameter: "boost", the booster's key.
// They close as not canceled only after a purchase; a pre-game booster is then selected for the coming level.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class CoinCounter;
struct BoosterInfo;

/// "notEnoughBoosters", for the boosters of the bar.
class NotEnoughBoostersPopup : public Popup {
protected:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override { ClickOnBackKey(); }
    void OnButtonClicked(const std::string& name) override;

    void ShowStorePopup();

    Ref<CoinCounter> m_coinCounter;

private:
    void Buy();
    void ReportPurchase() const;

    const BoosterInfo* m_booster = nullptr;
    int m_amount = 0;
    int m_price = 0;
};

/// "preGameBoostersBuy". Over the main screen it borrows that screen's coin counter.
class PreGameBoostersBuyPopup : public NotEnoughBoostersPopup {
private:
    void OnShow(const Params& params) override;
    void OnHide() override;
    void OnUpdate() override { ClickOnBackKey("DeclineButton"); }

    Ref<CoinCounter> m_borrowedCounter;
};

} // namespace rummage
