// What a collected item needs of the heads-up counter that it flies to.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class CollectTarget : public Component {
public:
    /// The piece of the heads-up display at which flights end.
    virtual Object& GetLocation() const = 0;
    /// An item is on its way: show the counter even though it may stand at 0.
    virtual void ForceVisible() = 0;
};

} // namespace rummage
