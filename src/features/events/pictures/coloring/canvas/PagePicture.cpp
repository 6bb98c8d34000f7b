/*
 * Tries ".svg" before ".png"; the first one read is decoded, and a failed decode does not move on
 * to the other.
 */
#include "features/events/pictures/coloring/canvas/PagePicture.h"

#include "engine/core/Assets.h"

namespace rummage {

std::optional<Bitmap> ReadPagePicture(const std::string& name)
{
    for (const char* extension : {".svg", ".png"}) {
        if (const std::optional<std::string> bytes = Assets::Read("Pictures/" + name + extension))
            return Bitmap::Decode(*bytes);
    }
    return std::nullopt;
}

} // namespace rummage
