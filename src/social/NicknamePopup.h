// The popup "nickname". It closes uncanceled only when the server has taken the name and the profile holds it.
// "clearNameTextfield" (bool) starts it empty and leaves no way out but a name, unless the server cannot be reached.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class InputField;

class NicknamePopup : public Popup {
public:
    /// In characters.
    static constexpr int MIN_LENGTH = 3;
    static constexpr int MAX_LENGTH = 16;

private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;

    void Confirm();
    void OnAnswered(const std::string& nickname, int code);
    void Refuse(std::string_view reasonID);

    Ref<InputField> m_input;
    Ref<Object> m_closeButton;
};

} // namespace rummage
