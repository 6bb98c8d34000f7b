// What the editor's reports share: the built-in levels in order, and where their files go.
#pragma once

#include "level/data/LevelProperties.h"
#include "profile/core/ProfileProgress.h"

#include <functional>
#include <string>
#include <string_view>

namespace rummage::ReportRows {

inline constexpr LevelDifficulty DIFFICULTIES[] = {LevelDifficulty::NORMAL, LevelDifficulty::EASY};

/// Calls `row` with the level number, from 1, the difficulty and the document of each built-in level and variant
/// that can be read.
void ForEachLevel(const std::function<void(int, LevelDifficulty, const LevelProperties&)>& row);

/// "normal" or "easy".
std::string NameOf(LevelDifficulty difficulty);

/// The time of writing in a file name, local time.
std::string Stamp();

/// Writes a report beside the levels; false, with a warning, when it cannot.
bool Write(const std::string& name, const std::string& text);

} // namespace rummage::ReportRows
