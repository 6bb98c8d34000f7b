// The one way every team, member, chat and lives bank row is made: from the template that its class names, under its
// list, at scale 1 and no offset, so that a list's layout alone places it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Object.h"
#include "engine/templates/Templates.h"

#include <string_view>

namespace rummage {

template <class Row>
Ref<Row> CreateRow(Object& parent, float scale = 1, std::string_view prefab = Row::PREFAB_PATH)
{
    const Ref<Object> row = Templates::Instantiate(prefab, parent);
    row->setLocalScale(scale);
    row->setLocalPosition({});
    return row->Get<Row>();
}

} // namespace rummage
