// Tells when one finger has held its object for "holdThreshold" seconds, and then when it lets go.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/pointer/PointerHandler.h"

#include <optional>

namespace rummage {

class PressAndHoldDetector final : public PointerHandler {
public:
    float holdThreshold = 0.5f;
    Event<> OnPressHoldStarted;
    /// Only after a hold has started.
    Event<> OnPressEnded;

    bool isPressed() const { return m_press.has_value(); }

private:
    struct Press {
        int pointerId;
        double startTime;
        bool holdStarted = false;
    };

    void ReadProperties(Properties& properties) override;
    void OnDisable() override { Release(); }
    void Update() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerExit(const Pointer& pointer) override { OnPointerUp(pointer); }
    void Release();

    std::optional<Press> m_press;
};

} // namespace rummage
