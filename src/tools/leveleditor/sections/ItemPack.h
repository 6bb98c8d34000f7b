// How the editor's item lists name an item: its label, and the badge of the pack that it comes from.
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace rummage {

class Graphic;
class TextGraphic;

namespace ItemPack {

/// Of a pack item whose model lies under "ItemPacks/<Folder>/", the folder in camel case; empty for the basic set.
std::string GetPack(std::string_view id);

struct Look {
    /// The id, less the pack's name where the id begins with it.
    std::string label;
    /// The pack's name, or "basic".
    std::string badge;
    Color background;
    Color text;
};

/// For a catalogue id.
Look LookOf(std::string_view id);

/// Writes the badge of a catalogue id.
void ShowBadge(std::string_view id, TextGraphic& badgeText, Graphic& badgeBackground);

/// The label of any id of a level: "random" for the random item, the tag of a tag's random item.
std::string LabelOf(std::string_view id);

} // namespace ItemPack
} // namespace rummage
