#include "tools/debugmenu/controls/DebugHeaderControl.h"

#include "engine/graphics/Text.h"
#include "engine/values/Strings.h"

namespace rummage {

DebugHeaderControl& DebugHeaderControl::Create(Object& parent, const std::string& text)
{
    auto& header = Make<DebugHeaderControl>(parent, "DebugHeaderControl", text);
    header.Bind<Text>("Text")->setText(ToUpper(text));
    return header;
}

} // namespace rummage
