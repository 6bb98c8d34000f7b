// The popup "boosterUnlocked". Show parameter: "boost", the booster's key.
// Claiming only shows the starting stock fly: a new profile has held it from the beginning.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

struct BoosterInfo;

class BoosterUnlockedPopup : public Popup {
private:
    void OnShow(const Params& params) override;
    void OnButtonClicked(const std::string& name) override;

    const BoosterInfo* m_booster = nullptr;
};

} // namespace rummage
