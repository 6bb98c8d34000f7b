// Announces a general store sale, once, and leads to the store; alone, or together with a flash sale. It shows the
// bonus that the store gives, a season's where one applies, and closes when that bonus or the sale ends under it.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class Countdown;

class GeneralStoreSalePopup : public Popup {
protected:
    void OnInit() override;
    void OnShow(const Params&) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;
    virtual bool leadsToStore() const;

private:
    /// The sale that it announces was seen running, and has ended by the server's clock.
    bool hasSaleEnded() const;

    Ref<Countdown> m_countdown;
    bool m_saleWasRunning = false;
};

class FlashSaleGeneralStoreSalePopup : public GeneralStoreSalePopup {
protected:
    void OnShow(const Params& params) override;
    bool leadsToStore() const override { return true; }
};

} // namespace rummage
