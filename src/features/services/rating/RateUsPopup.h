// The popup "rateUs": five stars and "Later". A tap on a star lights it and those before it, and rates with that many;
// enough of them take the player to the store's page of the game.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class RateUsPopup : public Popup {
    void OnShow(const Params& params) override;
    void OnUpdate() override { ClickOnBackKey("LaterButton"); }
    void OnButtonClicked(const std::string& button) override;

    void Rate(int stars);
    void LightStars(int stars);

    bool m_hasRated = false;
};

} // namespace rummage
