// Reads a colouring page's picture into memory, where its pixels can be read: the areas are found in them.
#pragma once

#include "engine/render/Bitmap.h"

#include <optional>
#include <string>

namespace rummage {

/// The built-in picture of that name, a drawing at the size that it states or pixels; none when there is none.
std::optional<Bitmap> ReadPagePicture(const std::string& name);

} // namespace rummage
