// Which level the editor has open, for each mode. The profile's progress is the cursor of standard levels: the screen
// and the level picker move it by writing it. A mode that this game does not offer opens nothing.
#pragma once

#include "level/data/LevelProperties.h"
#include "level/data/LevelValidator.h"

#include <optional>
#include <string>

namespace rummage::LevelEditorCursor {

/// The document of the open level, read from its built-in file. Moves the cursor onto the catalogue first. None when
/// the mode opens nothing or the catalogue cannot give the level.
std::optional<LevelProperties> Find(LevelMode mode);

/// The open level's file under the editor's folder; empty when the mode opens nothing.
std::string Path(LevelMode mode);

/// Where the validator is to see the open level as standing; none when the mode opens nothing.
std::optional<LevelValidator::Options> ValidationOptions(LevelMode mode);

/// Moves to the level `delta` after the open one, wrapping round the catalogue.
void Step(LevelMode mode, int delta);

/// "Level 7 (normal)", marked "*" while it has unsaved changes; none when the mode opens nothing.
std::optional<std::string> Title(LevelMode mode, bool dirty);

} // namespace rummage::LevelEditorCursor
