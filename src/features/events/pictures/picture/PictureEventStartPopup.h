// The popup "pictureEventStart", which brings a new picture with its time left. With "isInfo" it tells a player who has
// not unlocked the event of the picture that runs, and then closes as cancelled, opening nothing.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class PictureEventStartPopup : public Popup {
private:
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;

    bool m_isInfo = false;
};

} // namespace rummage
