// The driver's command language: one command a line, answered by one JSON object.
#pragma once

#include "engine/values/Json.h"

namespace rummage {

class Driver;

/// {"ok":true,…} or {"ok":false,"error":"…"}.
Json RunCommand(Driver& driver, std::string_view line);

/// One line for each command.
std::string DescribeCommands();

} // namespace rummage
