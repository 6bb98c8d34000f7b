// The meteor. Its clip makes it fall, and says when the explosion starts and ends.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace rummage {

class SuperBoosterItem : public Component {
public:
    static constexpr float RADIUS = 5;
    static constexpr float EXPLOSION_FORCE = 400;

    void Init(Callback<> onExplosionStart, Callback<> onExplosionEnd);
    /// Knocks the items round it aside.
    void Explode();

private:
    Callback<> m_onExplosionStartAnimationEvent;
    Callback<> m_onExplosionEndAnimationEvent;
};

} // namespace rummage
