// The popup "cardsShuffleQuit", which the event's screen shows before a run is collected or given up: the grand prize
// that is left behind, or, after a poison card, the prizes that go with the run.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class CardsShuffleQuitPopup : public Popup {
private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;
};

} // namespace rummage
