// Raises the clip events of the animator on its object as static events, for listeners that do not hold that animator.
// One that does hold it subscribes to the animator's own events and needs none of this.
#pragma once

#include "engine/animation/Animator.h"

namespace rummage {

class AnimatorEventDispatcher final : public Component {
public:
    static inline Event<Animator&> OnEvent;
    static inline Event<Animator&, int> OnEventInt;
    static inline Event<Animator&, const std::string&> OnEventString;

private:
    void OnCreate() override;
};

} // namespace rummage
