/*
 * Drives the panel's animator and sounds, where each new request cancels a delayed appearance that
 * is still waiting.
 */
#include "level/tutorials/TutorialInstructionsPanel.h"

#include "app/audio/SoundEffectManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"

namespace rummage {

void TutorialInstructionsPanel::Show(std::string text, float delay)
{
    Bind<Text>("Text")->setText(std::move(text));
    if (delay <= 0)
        return Play("Appearing", "popupAppear");
    // Without this, an earlier delayed Show would still fire as well.
    StopAllCoroutines();
    object().Get<Animator>()->Play("Hidden");
    AfterUnscaled(delay, [this] { Play("Appearing", "popupAppear"); });
}

void TutorialInstructionsPanel::Hide()
{
    Play("Disappearing", "popupDisappear");
}

void TutorialInstructionsPanel::Play(std::string_view state, std::string_view sound)
{
    // Hide during a delay comes through here too, so the panel does not pop up afterwards.
    StopAllCoroutines();
    object().Get<Animator>()->Play(state);
    SoundEffectManager::Play(sound);
}

} // namespace rummage
