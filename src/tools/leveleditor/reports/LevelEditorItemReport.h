// A comma-separated report over the item catalogue, for level designers: which built-in levels use each item, by its
// id or through one of its tags, and how large and how long its collision shape is.
#pragma once

#include <string>
#include <string_view>

namespace rummage::LevelEditorItemReport {

/// Writes "Items_<time>.csv" beside the levels; false when it could not be written.
bool Generate();

std::string Report();

/// Of the box round the item's colliders, in cubic world units; 0, with a warning, for an item without a model.
float GetBoundingVolume(std::string_view id);
/// The box's longest side over its shortest; 0, with a warning, as above.
float GetAspectRatio(std::string_view id);

} // namespace rummage::LevelEditorItemReport
