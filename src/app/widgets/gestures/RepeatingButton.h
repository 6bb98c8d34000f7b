// A button that also fires when pressed and then again and again, faster and faster, while it is held.
// The settings are template attributes of the same names.
#pragma once

#include "engine/ui/Button.h"

namespace rummage {

class RepeatingButton final : public Button {
public:
    /// Repeats a second.
    float minimumRepeatRate = 1;
    float maximumRepeatRate = 5;
    /// Seconds from the one rate to the other.
    float accelerationTime = 1;
    int step = 1;

    /// With the step, or more when a long frame has let more fall due.
    Event<int> OnRepeated;

private:
    void ReadProperties(Properties& properties) override;
    void Update() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerExit(const Pointer& pointer) override;

    bool m_hasSlidOff = false;
    double m_pressStartTime = 0;
    double m_lastRepeat = 0;
};

} // namespace rummage
