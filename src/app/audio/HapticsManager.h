// The one way to make the device vibrate: HapticsManager::Play(EHapticType::SELECTION).
// The game ships with no vibrator, so by default haptics are unsupported and playing has no effect.
#pragma once

#include "base/managers/ManagerBase.h"
#include "platform/Vibrator.h"

#include <memory>

namespace rummage {

class HapticsManager : public ManagerBase, public Singleton<HapticsManager> {
public:
    static bool SupportHaptics();
    static void Play(EHapticType type);

    explicit HapticsManager(std::unique_ptr<Vibrator> vibrator = std::make_unique<Vibrator>());
    void Init() override { m_initialized = true; }

    /// The preset chosen in the debug menu.
    EHapticType overrideType() const { return m_overrideType; }
    void SetOverrideType(EHapticType type) { m_overrideType = type; }

private:
    std::unique_ptr<Vibrator> m_vibrator;
    EHapticType m_overrideType = EHapticType::NONE;
};

} // namespace rummage
