// The palette of the item packs' labels in the level editor.
#pragma once

#include "engine/core/Math.h"

#include <array>

namespace rummage::LevelEditorColors {

inline constexpr std::array<Color, 11> BACKGROUND = {Rgb(0xFF453A), Rgb(0xFF9F0A), Rgb(0x32D74B), Rgb(0x66D4CF),
    Rgb(0x6AC4DC), Rgb(0x5AC8F5), Rgb(0x0A84FF), Rgb(0x5E5CE6), Rgb(0xBF5AF2), Rgb(0xFF375F), Rgb(0xAC8E68)};
inline constexpr std::array<Color, 11> FOREGROUND
    = {WHITE, WHITE, WHITE, WHITE, WHITE, WHITE, WHITE, WHITE, WHITE, WHITE, WHITE};

} // namespace rummage::LevelEditorColors
