// The driver's command language: one command a line, answered by one JSON object.
#pragma once

#include "engine/values/Json.h"
#include "platform/Notifications.h"

namespace rummage {

class Driver;

/// {"ok":true,…} or {"ok":false,"error":"…"}.
Json RunCommand(Driver& driver, std::string_view line);

/// One line for each command.
std::string DescribeCommands();

/// {"kind": "local" or "push", "id": …, "link": …, "data": {…}}; all but the kind may be left out.
Notification ParseNotification(std::string_view json);

} // namespace rummage
