// Added to an item that the meteor has doomed: lifts it out of the heap, chars it and burns it away.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class SuperBoosterTarget : public Component {
public:
    static constexpr const char* VISUAL_EFFECT = "superBoosterFeedback";

    /// `topY` is the local height of the highest item.
    void Init(float topY);

private:
    Coroutine Burn();
};

} // namespace rummage
