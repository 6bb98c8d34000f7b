// Announces a general store sale, once, and leads to the store; alone, or together with a flash sale. It shows the
// bonus that the store gives, a season's where one applies and the sale's own after it, and closes when the sale ends
// under it.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class Countdown;
struct CoinSale;

class GeneralStoreSalePopup : public Popup {
protected:
    void OnInit() override;
    void OnShow(const Params&) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;
    virtual bool leadsToStore() const;

private:
    /// The percent and the clock of this bonus, or of the sale's own without one.
    void ShowTheBonus(const CoinSale* applying);
    /// The sale that it announces was seen running, and has ended by the server's clock.
    bool hasSaleEnded() const;

    Ref<Countdown> m_countdown;
    const CoinSale* m_shownBonus = nullptr;
    bool m_saleWasRunning = false;
};

class FlashSaleGeneralStoreSalePopup : public GeneralStoreSalePopup {
protected:
    void OnShow(const Params& params) override;
    bool leadsToStore() const override { return true; }
};

} // namespace rummage
