// The popup "decorationEventStart", which brings a new decoration expansion: its scene, its time left and a start
// button that leads to the screen.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class DecorationEventStartPopup : public Popup {
private:
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;
};

} // namespace rummage
