// A title over a strip of buttons, one for each option; a highlight glides to the chosen one.
#pragma once

#include "tools/debugmenu/controls/DebugChoiceControl.h"

namespace rummage {

class DebugRadioButtonsControl : public DebugChoiceControl {
public:
    /// Seconds in which the highlight reaches the chosen button.
    static constexpr float SELECTION_SMOOTHING_SPEED = 0.035f;

    static DebugRadioButtonsControl& Create(Object& parent, const std::string& title, Choices choices,
        GetValue getValue, SetValue setValue, bool isTop = false, bool isBottom = false);

private:
    void Select(int value) override;
    void Update() override;
    /// The chosen button; null when no option holds the value.
    Object* selected() const;

    Ref<Object> m_selection;
    float m_velocity = 0;
    int m_framesShown = 0;
    bool m_isPlaced = false;
};

} // namespace rummage
