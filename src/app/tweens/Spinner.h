// Turns its object about its own axes, smoothly or in steps. The settings are template attributes of the same names.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class Spinner final : public Component {
public:
    Vec3 initialRotation{0};
    /// Degrees a second.
    Vec3 speed{0, 0, 360};
    bool ignoreTimescale = false;
    /// Starts at an angle taken from the clock, so that all such spinners turn in step.
    bool globalSync = false;
    /// How many positions a whole turn shows; 0 is smooth.
    int steps = 0;

private:
    void ReadProperties(Properties& properties) override;
    void OnEnable() override;
    void Update() override;

    Quat m_rotation = NO_ROTATION; ///< Not rounded to the steps.
};

} // namespace rummage
