// "noLossRaceStart": while a race can be started, the invitation to the tier's race, whose first of an event may
// bring minutes of unlimited lives; at any other time it explains the race, with a button that only closes it. A
// race that ends under it closes it.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class Countdown;
class RewardOverlay;

class NoLossRaceStartPopup : public Popup {
public:
    static constexpr std::string_view REWARD_OVERLAY_PATH = "RewardOverlayGeneric";

private:
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;

    void StartButtonClicked(int unlimitedLives);
    void MoveToNoLossScreen();

    Ref<Countdown> m_countdown;
    Ref<RewardOverlay> m_rewardOverlay;
    bool m_isInfoPopupState = false;
};

} // namespace rummage
