// Dresses the play button for the next level: plain, hard, extra hard, or bringing a new item pack.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class BadgeController : public Component {
public:
    void Refresh();
};

} // namespace rummage
