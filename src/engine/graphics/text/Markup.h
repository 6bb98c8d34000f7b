// Reads the tags in a text: <color=#rrggbb[aa]>, <u>, <link>, <NOBR> and <sprite="Picture">.
// Anything else between angle brackets is plain text. Emoji become pictures too.
#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class Font;

struct StyledCharacter {
    char32_t code = 0;
    std::string picture; ///< Drawn in place of a glyph, if there is one.
    std::optional<Color> color;
    std::optional<int> link; ///< Links count from 0 in the order they open.
    bool isUnderlined = false;
    bool isUnbreakable = false;
};

/// With `readTags` off every tag is plain text, which is what a player's own words need.
std::vector<StyledCharacter> ParseMarkup(std::string_view text, const Font& font, bool readTags);

} // namespace rummage
