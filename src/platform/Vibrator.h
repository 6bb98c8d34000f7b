// The device's vibration motor. The base class is the stand-in for a device that has none.
#pragma once

#include "engine/values/Enum.h"

namespace rummage {

NAMED_ENUM(EHapticType, NONE, SELECTION, SUCCESS, WARNING, FAILUER, LIGHT_IMPACT, MEDIUM_IMPACT, HEAVY_IMPACT, RIGID_IMPACT, SOFT_IMPACT);

class Vibrator {
public:
    virtual ~Vibrator() = default;

    virtual bool isSupported() const { return false; }
    virtual void Play(EHapticType) { }
};

} // namespace rummage
