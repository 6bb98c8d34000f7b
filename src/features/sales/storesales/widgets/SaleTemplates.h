// Makes the templates that sales name. Those names may come from the server, so a wrong one is no fault of the game's.
#pragma once

#include "engine/core/Log.h"
#include "engine/templates/Templates.h"

#include <string_view>

namespace rummage {

/// Empty, with a warning, when there is no such template.
template <class T = Object>
Ref<T> InstantiateSaleTemplate(std::string_view name, Object& parent)
{
    if (!Templates::Exists(name)) {
        Log::Warning("A sale names the template \"{}\", which this version lacks", name);
        return {};
    }
    if constexpr (std::is_same_v<T, Object>)
        return Templates::Instantiate(name, parent);
    else
        return Templates::Instantiate<T>(name, parent);
}

} // namespace rummage
