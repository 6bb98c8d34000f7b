// A button that is on or off. Its child "On" shows while it is on and its child "Off" while it is not; both are
// optional.
#pragma once

#include "engine/ui/Button.h"

namespace rummage {

class Toggle final : public Button {
public:
    Event<bool> OnValueChanged;

    bool isOn() const { return m_isOn; }
    void setOn(bool isOn) { Set(isOn, true); }
    void SetWithoutNotify(bool isOn) { Set(isOn, false); }

private:
    void ReadProperties(Properties& properties) override;
    void OnCreate() override;
    void OnClicked() override;

    void Set(bool isOn, bool notifies);
    void Show();

    bool m_isOn = false;
    Ref<Object> m_onLook;
    Ref<Object> m_offLook;
};

/// Of the toggles under it, turning one on turns the others off, and a tap never turns one off.
class ToggleGroup final : public Component { };

} // namespace rummage
