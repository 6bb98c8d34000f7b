// Lets a tap hurry a long reward animation: while such a sequence runs, the first touch speeds the game up.
#pragma once

#include "base/managers/ManagerBase.h"

namespace rummage {

class TimeScalerManager : public ManagerBase, public Singleton<TimeScalerManager> {
public:
    /// Beyond this a hurried animation is over in a frame anyway, and every frame would run this many fixed steps.
    static constexpr float MAX_MULTIPLIER = 10;

    void Init() override { m_initialized = true; }

    static bool isFeatureEnabled();
    bool isTimeScaled() const { return m_isTimeScaled; }
    /// The multiplier while hurried, within 1 to MAX_MULTIPLIER, else 1; for animations that step by hand.
    float timeScale() const;

    /// A flag, not a count: the first end ends it for everyone.
    void OnSpeedupSequenceStarted();
    void OnSpeedupSequenceEnded();

private:
    void Update() override;

    bool m_isSequenceRunning = false;
    bool m_isTimeScaled = false;
};

} // namespace rummage
