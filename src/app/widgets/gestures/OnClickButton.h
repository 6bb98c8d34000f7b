// The base of a component that acts when the button on its own object is clicked.
#pragma once

#include "engine/ui/Button.h"

namespace rummage {

class OnClickButton : public Component {
protected:
    void OnCreate() override { object().GetOrAdd<Button>().OnClick.Subscribe(this, &OnClickButton::OnClick); }
    virtual void OnClick() = 0;
};

} // namespace rummage
