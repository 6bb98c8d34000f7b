// Turns the lines of one model into its mesh and colliders.
#pragma once

#include "engine/models/Model.h"
#include "engine/models/ModelScript.h"

#include <string_view>

namespace rummage {

/// Throws a ModelError that names the file and line at fault.
Model BuildModel(const ModelScript& script, std::string_view name);

} // namespace rummage
