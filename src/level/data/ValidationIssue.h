// Something that a validator has found in a level or an item record.
#pragma once

#include "engine/values/Enum.h"

#include <string>

namespace rummage {

struct ValidationIssue {
    NESTED_ENUM(Severity, INFO, WARNING, ERROR);

    Severity severity = Severity::ERROR;
    std::string description;
};

} // namespace rummage
