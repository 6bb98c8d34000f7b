/*
 * Makes a heading in capitals from a given text, or from a count and a format.
 */
#include "tools/debugmenu/controls/DebugHeaderControl.h"

#include "engine/graphics/Text.h"
#include "engine/values/Strings.h"

#include <fmt/core.h>

namespace rummage {

DebugHeaderControl& DebugHeaderControl::Create(Object& parent, const std::string& text)
{
    auto& header = Make<DebugHeaderControl>(parent, "DebugHeaderControl", text);
    header.Bind<Text>("Text")->setText(ToUpper(text));
    return header;
}

DebugHeaderControl& DebugHeaderControl::CreateCount(
    Object& parent, size_t count, std::string_view format, const std::string& none)
{
    if (count == 0)
        return Create(parent, none);
    // Create turns the result into capitals: "{0} Link{1}" gives "3 LINKS" for 3 and "1 LINK" for
    // 1.
    return Create(parent, fmt::format(fmt::runtime(format), count, count == 1 ? "" : "s"));
}

} // namespace rummage
