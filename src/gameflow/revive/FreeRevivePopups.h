// The one free revive of a new player, of either kind: the popups "timeUpFreePopup" and "collectorFullFreePopup".
// They have one button and cannot be declined.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class CollectorFullFreePopup : public Popup {
private:
    void OnButtonClicked(const std::string& name) override;
};

class TimeUpFreePopup : public Popup {
private:
    void OnShow(const Params& params) override;
    void OnButtonClicked(const std::string& name) override;
};

} // namespace rummage
