/*
 * Turns interface events into ids for SoundEffectManager. Button presses arrive through the static
 * PlayPressSound, while toggle changes and animator events arrive through subscriptions made in
 * OnCreate.
 */
#include "app/audio/SoundPlayers.h"

#include "app/audio/HapticsManager.h"
#include "app/audio/SoundEffectManager.h"
#include "engine/animation/Animator.h"
#include "engine/templates/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/controls/Toggle.h"

namespace rummage {

void ButtonSoundPlayer::PlayPressSound(Button& button)
{
    // The component is optional: a button without one still sounds, with the default id.
    const auto* player = button.object().Get<ButtonSoundPlayer>();
    if (button.isSilent() || (player && !player->isComponentEnabled()))
        return;
    // The id is a temporary string. It lives until the call returns, which is long enough for the
    // view that Play takes.
    SoundEffectManager::Play(player ? player->soundID() : DEFAULT_SOUND_ID);
    HapticsManager::Play(EHapticType::SELECTION);
}

void ButtonSoundPlayer::ReadProperties(Properties& properties)
{
    properties.Read("sound", m_soundEventID);
}

void ToggleSoundPlayer::ReadProperties(Properties& properties)
{
    properties.Read("toggleSound", m_soundEventID);
}

void ToggleSoundPlayer::OnCreate()
{
    Ref(object().Get<Toggle>())->OnValueChanged.Subscribe(this, [this] {
        // Changes made while the component is not live stay silent.
        if (isLive())
            SoundEffectManager::Play(m_soundEventID.empty() ? DEFAULT_SOUND_EVENT_ID : m_soundEventID);
    });
}

void AnimatorSoundPlayer::PlaySound(std::string_view id)
{
    SoundEffectManager::Play(id);
}

void AnimatorSoundPlayer::OnCreate()
{
    object().GetOrAdd<Animator>().OnStringEvent.Subscribe(this, [](std::string_view event) {
        constexpr std::string_view PREFIX = "sound:";
        // "sound:collect" plays "collect"; events without the prefix are left to other listeners.
        if (event.starts_with(PREFIX))
            PlaySound(event.substr(PREFIX.size()));
    });
}

} // namespace rummage
