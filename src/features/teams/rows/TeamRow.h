// The one way every team, member and chat row is made: from the template that its class names, under its list, at
// scale 1 and no offset, so that a list's layout alone places it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Object.h"
#include "engine/templates/Templates.h"

namespace rummage {

template <class Row>
Ref<Row> CreateRow(Object& parent, float scale = 1)
{
    const Ref<Object> row = Templates::Instantiate(Row::PREFAB_PATH, parent);
    row->setLocalScale(scale);
    row->setLocalPosition({});
    return row->Get<Row>();
}

} // namespace rummage
