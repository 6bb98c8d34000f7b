// Marks an object of a template as there only while it is designed; it does nothing in the game.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class DesignMode : public Component { };

} // namespace rummage
