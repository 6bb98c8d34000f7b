/*
 * Vibrates the device only while a manager is alive, its vibrator reports support and the player's
 * settings allow haptics.
 */
#include "app/audio/HapticsManager.h"

#include "profile/Profile.h"
#include "profile/core/ProfileSettings.h"

namespace rummage {

bool HapticsManager::SupportHaptics()
{
    return IsAlive() && instance().m_vibrator->isSupported();
}

void HapticsManager::Play(EHapticType type)
{
    // SupportHaptics goes first because it also checks that there is an instance to use below.
    if (SupportHaptics() && Profile::instance().settings().general.haptics)
        instance().m_vibrator->Play(type);
}

// Takes ownership of the vibrator, which must not be null, as SupportHaptics calls it without
// asking.
HapticsManager::HapticsManager(std::unique_ptr<Vibrator> vibrator) : m_vibrator(std::move(vibrator)) { }

} // namespace rummage
