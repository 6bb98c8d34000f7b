/*
 * Plays the pulse clip and, at its end, takes the stored callback out before calling it.
 */
#include "features/events/orders/juicebar/JuiceBarProgressBarFeedback.h"

#include "engine/animation/Animator.h"

namespace rummage {

void JuiceBarProgressBarFeedback::Animate(Callback<> onDone)
{
    m_onDone = std::move(onDone);
    object().Get<Animator>()->Play(CLIP, this, [this] { std::exchange(m_onDone, {})(); });
}

} // namespace rummage
