// The popup "userSupportInput": a field for a code from the support desk and "Redeem". Its parameter "code" fills the
// field, and "redeem" true redeems at once. A player's debug unlock code turns the debug menu on or off; any other
// text is a compensation code. Either way the outcome shows in "userSupportFeedback".
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class InputField;

class UserSupportInputPopup : public Popup {
private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& button) override;

    void Redeem();

    Ref<InputField> m_input;
    bool m_isRedeemDue = false;
};

} // namespace rummage
