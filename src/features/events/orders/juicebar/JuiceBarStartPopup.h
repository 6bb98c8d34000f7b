// The popup "juiceBarStartPopup", which brings a new juice bar event and this week's fruits. Seeing it once is enough.
// It leaves, as if turned down, when the event ends under it.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class JuiceBarStartPopup : public Popup {
private:
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;
};

} // namespace rummage
