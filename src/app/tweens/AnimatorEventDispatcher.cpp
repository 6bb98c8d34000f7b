/*
 * Passes the animator along with each event, so that listeners to the static events can tell which
 * one raised it. The object must have its Animator by OnCreate.
 */
#include "app/tweens/AnimatorEventDispatcher.h"

namespace rummage {

void AnimatorEventDispatcher::OnCreate()
{
    const Ref<Animator> animator = object().Get<Animator>();
    animator->OnEvent.Subscribe(this, [animator] { OnEvent.Raise(*animator); });
    animator->OnIntEvent.Subscribe(this, [animator](int value) { OnEventInt.Raise(*animator, value); });
    animator->OnStringEvent.Subscribe(
        this, [animator](const std::string& text) { OnEventString.Raise(*animator, text); });
}

} // namespace rummage
