// Asks the game's own consent question, on the first start or before a rewarded video, and stores the answer.
// Its parameter is "mode"; each mode has a template of its own.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class TargetedAdsPopup : public Popup {
public:
    enum class Mode { CONSENT, REWARDED_VIDEO };

private:
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& button) override;

    Mode m_mode = Mode::REWARDED_VIDEO;
};

} // namespace rummage
