/*
 * Supplies the clips and the sound for an overlay whose states are run by its base class. Create
 * sets it up before handing it over, and Animate then begins the show.
 */
#include "level/boosters/super/SuperBoosterActivationOverlay.h"

#include "app/audio/SoundEffectManager.h"
#include "engine/animation/Animator.h"
#include "engine/templates/Templates.h"

namespace rummage {

Ref<SuperBoosterActivationOverlay> SuperBoosterActivationOverlay::Create(Object& parent)
{
    const auto overlay = Templates::Instantiate<SuperBoosterActivationOverlay>("SuperBoosterActivationOverlay", parent);
    overlay->SetUp();
    return overlay;
}

void SuperBoosterActivationOverlay::Animate(Callback<> finishedCallback)
{
    Begin(std::move(finishedCallback));
    SoundEffectManager::Play("superBoosterUnlock");
}

void SuperBoosterActivationOverlay::ShowState(State state)
{
    // Any state other than the two named here plays "Out".
    animator().Play(state == State::ANIMATING_IN ? "In" : state == State::ANIMATING_IDLE ? "Idle" : "Out");
}

// Reports true once the "Out" clip has had its full length.
bool SuperBoosterActivationOverlay::AnimateOut(float seconds)
{
    return seconds >= animator().LengthOf("Out");
}

} // namespace rummage
