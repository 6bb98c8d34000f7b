// Components that let a template make sounds with no code.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace rummage {

class Button;

/// Every button sounds when a finger lands on it. <Button sound="id"/> picks another sound, and silent="true" none.
class ButtonSoundPlayer : public Component {
public:
    static constexpr const char* DEFAULT_SOUND_ID = "buttonClick";

    /// Plays the button's sound and a haptic tick, unless it is silent or its player is switched off.
    static void PlayPressSound(Button& button);

    std::string soundID() const { return m_soundEventID.empty() ? DEFAULT_SOUND_ID : m_soundEventID; }

private:
    void ReadProperties(Properties& properties) override;

    std::string m_soundEventID;
};

/// Sounds each change of the toggle beside it: <Toggle with="ToggleSoundPlayer" silent="true"/>.
class ToggleSoundPlayer : public Component {
public:
    static constexpr const char* DEFAULT_SOUND_EVENT_ID = "button-click";

private:
    void ReadProperties(Properties& properties) override;
    void OnCreate() override;

    std::string m_soundEventID;
};

/// Plays each string event "sound:id" of the animator beside it: with="AnimatorSoundPlayer".
class AnimatorSoundPlayer : public Component {
public:
    static void PlaySound(std::string_view id);

private:
    void OnCreate() override;
};

} // namespace rummage
