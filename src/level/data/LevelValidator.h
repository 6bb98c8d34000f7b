// Checks a level's document against the catalogues of items, shapes and tutorials, and against its other difficulty.
// It is what stands between a remote level and the player, so it takes any values at all.
#pragma once

#include "level/data/LevelProperties.h"
#include "level/data/ValidationIssue.h"
#include "profile/core/ProfileProgress.h"

#include <vector>

namespace rummage::LevelValidator {

/// Where the level stands, and how closely to look.
struct Options {
    LevelMode mode = LevelMode::STANDARD;
    /// Counted from 0. Only a standard level after the first is held against the tutorials and its other difficulty.
    int index = 0;
    LevelDifficulty difficulty = LevelDifficulty::NORMAL;
    /// Stops at the first issue that makes the level unfit to play.
    bool breakOnError = false;
    ValidationIssue::Severity minSeverity = ValidationIssue::Severity::INFO;
};

struct Report {
    /// Those of the minimum severity and above, in the order of the checks.
    std::vector<ValidationIssue> issues;
    /// No issue was counted, and none stopped the checks.
    bool isValid = true;
};

Report Validate(const LevelProperties& level, const Options& options = {});

/// Whether the level is fit to play.
bool IsValid(const LevelProperties& level);

} // namespace rummage::LevelValidator
