// The family of the two slider rows: a slider over the row's range beside a field that shows the value and takes a
// typed one. The slider itself runs from 0 to 1; each row maps that onto its own numbers.
#pragma once

#include "tools/debugmenu/controls/DebugControl.h"

namespace rummage {

class InputField;
class Slider;

class DebugSliderControl : public DebugControl {
public:
    /// Nothing while the field is being edited.
    void Refresh() override;

protected:
    /// Binds "Title", "Slider" and "InputField", and shows the value.
    void Init(const std::string& title, bool isTop, bool isBottom);

    /// The slider's place, 0 to 1, when the user moves it.
    virtual void OnSlid(float position) = 0;
    /// The field's text when its editing ends.
    virtual void OnTyped(const std::string& text) = 0;
    /// The value as the field shows it, and the slider's place for it.
    virtual std::string text() const = 0;
    virtual float position() const = 0;

    void Show();

private:
    Ref<Slider> m_slider;
    Ref<InputField> m_field;
};

} // namespace rummage
