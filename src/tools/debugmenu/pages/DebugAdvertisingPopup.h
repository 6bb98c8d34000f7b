// "Advertising": the remove-ads switch, the banner, an interstitial and a rewarded video on demand, the advertising
// cooldowns, and the consent of the consent platform and of the ads.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"

namespace rummage {

class DebugAdvertisingPopup : public DebugPopupBase {
public:
    std::string title() const override { return "Advertising"; }
    std::set<std::string> keywords() const override
    {
        return {"remove ads", "banner", "interstitial", "rewarded video", "rv", "dads", "cmp"};
    }

    /// Removes the stored purchases that remove ads, sets the flag, saves, and hides or offers the banner.
    static void SetAdsRemoved(bool removed);

protected:
    void CreateControls(Object& parent) override;

private:
    void CreateAdRows(Object& parent);
    void CreateCooldownRows(Object& parent);
    void CreateConsentRows(Object& parent);
    void OnInterstitialShown();
    void OnRewardedVideoDismissedEvent(bool completed);
};

} // namespace rummage
