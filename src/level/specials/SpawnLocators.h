// The three places over the board where pre-game boosters appear: one alone in the centre, two side by side.
#pragma once

#include "engine/scene/Object.h"

namespace rummage {

struct SpawnLocators {
    Ref<Object> left;
    Ref<Object> center;
    Ref<Object> right;

    /// Makes a template face up under one of them, in a burst of light.
    static Object& Spawn(std::string_view templateName, Object& locator);
};

} // namespace rummage
