// Tells of "tapCount" taps on its object, each within "maxInterval" seconds of the one before.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace rummage {

class MultiTapDetector final : public PointerHandler {
public:
    int tapCount = 2;
    float maxInterval = 0.25f;
    Event<int> OnMultiTap;

private:
    void ReadProperties(Properties& properties) override;
    void OnPointerClick(const Pointer&) override;

    int m_taps = 0;
    double m_lastTapTime = 0;
};

} // namespace rummage
