// Implemented by components whose colour a clip can change.
#pragma once

#include "engine/core/Math.h"

namespace rummage {

class Tintable {
public:
    virtual Color color() const = 0;
    virtual void setColor(Color color) = 0;

protected:
    ~Tintable() = default;
};

} // namespace rummage
