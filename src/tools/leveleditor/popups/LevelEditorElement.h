// How the editor's lists make an entry: a copy of the entry's template under the list, named, with the entry's
// component on it.
#pragma once

#include "engine/templates/Templates.h"

namespace rummage {

/// Null, with an error logged, when the template is missing.
template <class Element>
Element* MakeElement(Object& parent, const std::string& name)
{
    const Ref<Object> object = Templates::Instantiate(Element::PREFAB_PATH, parent);
    if (!object)
        return nullptr;
    object->setName(name);
    return &object->Add<Element>();
}

} // namespace rummage
