#include "app/widgets/ShrinkToFit.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace rummage {

void ShrinkToFit::Update()
{
    const auto* parent = object().parent() ? object().parent()->Get<RectTransform>() : nullptr;
    const Vec2 own = rectTransform().rect().size();
    if (!parent || own.x <= 0 || own.y <= 0)
        return;
    const Vec2 room = parent->rect().size() / own;
    object().setLocalScale(std::clamp(std::min(room.x, room.y), 0.f, 1.f));
}

} // namespace rummage
