// The popup "boostPackageOffer": undo boosters for watching a video.
// It stays open when the player declines consent, and closes once a video has played, whatever came of it.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class BoostPackageOfferPopup : public Popup {
private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;

    void RefreshClaimButton();
    void OnVideoAnswered(bool completed);

    /// Hidden while the video plays.
    Ref<Object> m_frame;
    Ref<Object> m_claimButton;
    Ref<Object> m_claimButtonDisabled;
};

} // namespace rummage
