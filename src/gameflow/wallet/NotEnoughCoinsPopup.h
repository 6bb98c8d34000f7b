// The popup "notEnoughCoins": the smallest coin pack, or a few coins for a video.
// It closes not canceled only when the video has paid.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class NotEnoughCoinsPopup : public Popup {
public:
    static constexpr const char* PRODUCT_ID = "coinPack01";

private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;

    void RefreshBuyButton();
    void RefreshVideoButton();
    void OnPurchaseComplete(bool success);
    void OnRewardedVideoEnded(bool completed);

    Ref<Object> m_frame;
};

} // namespace rummage
