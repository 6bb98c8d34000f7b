// Four comma-separated reports over the built-in levels in both variants, for level designers: each level's settings
// (a), its items with their counts (b), its items' models (c), and the items that each level brings in first (d).
// Cells are written as they are, unquoted.
#pragma once

#include "level/data/LevelProperties.h"

#include <string>

namespace rummage::LevelEditorLevelReport {

/// Writes the four files beside the levels; false when one could not be written.
bool Generate();

int GetGoalItemCount(const GoalsProperties& goals);
int GetBoardItemCount(const BoardProperties& board);
/// The ids in file order, parted by blanks.
std::string GetGoalItems(const GoalsProperties& goals);
std::string GetBoardItems(const BoardProperties& board);
/// The level's containers, modifiers and special items, sorted, each followed by a blank.
std::string GetSpecial(const LevelProperties& level);

// Each report's text.
std::string ReportA();
std::string ReportB();
std::string ReportC();
std::string ReportD();

} // namespace rummage::LevelEditorLevelReport
