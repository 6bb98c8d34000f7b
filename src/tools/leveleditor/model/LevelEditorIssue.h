// What the level editor lists of a validation: the validator's finding, and the item or level that it is about.
#pragma once

#include "level/data/LevelTypes.h"
#include "level/data/ValidationIssue.h"
#include "profile/core/ProfileProgress.h"

#include <string>

namespace rummage {

struct LevelEditorIssue {
    enum class Type { ITEM, LEVEL };

    Type type = Type::LEVEL;
    ValidationIssue::Severity severity = ValidationIssue::Severity::ERROR;
    std::string description;
    /// Of an ITEM issue.
    std::string item;
    // Of a LEVEL issue: where the level stands. `id` names a holiday challenge.
    LevelMode mode = LevelMode::STANDARD;
    std::string id;
    /// Counted from 0.
    int index = 0;
    LevelDifficulty difficulty = LevelDifficulty::NORMAL;

    bool isError() const { return severity == ValidationIssue::Severity::ERROR; }
};

} // namespace rummage
