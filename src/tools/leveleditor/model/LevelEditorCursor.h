// Which level the editor has open, for each mode. The profile's progress is the cursor of standard levels, and the
// holiday challenge's step for the level with the profile's challenge difficulty that of holiday challenge levels:
// the screen and the level picker move them by writing them.
#pragma once

#include "level/data/LevelProperties.h"
#include "level/data/LevelValidator.h"

#include <optional>
#include <string>

namespace rummage::LevelEditorCursor {

/// Where the validator is to see the open level as standing, and the holiday challenge that it belongs to.
struct Standing {
    LevelValidator::Options options;
    /// Empty for a standard level.
    std::string challengeID;
};

/// The document of the open level, read from its built-in file. Moves the cursor onto the levels that there are
/// first. None when the mode opens nothing: no catalogue, or no holiday challenge running.
std::optional<LevelProperties> Find(LevelMode mode);

/// The open level's file under the editor's folder of its mode, for a holiday challenge level as its challenge's
/// catalogue names it; empty when the mode opens nothing.
std::string Path(LevelMode mode);

/// As Validate sees the open level, or as Save does: a holiday challenge level stands at its step for the one and at
/// its level number for the other. None when the mode opens nothing.
std::optional<Standing> ValidationStanding(LevelMode mode, bool saving);

/// Moves to the level `delta` after the open one, wrapping round the levels of its kind. False, moving nothing, when
/// there are none.
bool Step(LevelMode mode, int delta);

/// "Level 7 (normal)", or "Christmas Level 4 D2 ", marked "*" while it has unsaved changes.
std::optional<std::string> Title(LevelMode mode, bool dirty);

/// The cursor of holiday challenge levels onto that challenge's level of this index from 0, with the server's clock
/// moved into the challenge's window when it lies outside.
void OpenHolidayChallengeLevel(const std::string& challengeID, int index);

/// Whether the game can play the open holiday challenge level: the challenge must be running and unlocked for it.
bool CanPlayHolidayChallengeLevel();

} // namespace rummage::LevelEditorCursor
