// Tells, once a press, that a finger has stayed down on its object for longer than "detectionThreshold" seconds.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/pointer/PointerHandler.h"

#include <optional>

namespace rummage {

class LongPressDetector final : public PointerHandler {
public:
    float detectionThreshold = 1;
    Event<> OnLongPress;

private:
    void ReadProperties(Properties& properties) override;
    void OnDisable() override { m_timePressStarted.reset(); }
    void Update() override;
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override { m_timePressStarted.reset(); }
    void OnPointerExit(const Pointer&) override { m_timePressStarted.reset(); }

    std::optional<double> m_timePressStarted;
};

} // namespace rummage
