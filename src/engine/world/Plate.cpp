/*
 * Keeps the enabled plates in a list and fills a plate's size, order and look from template
 * properties. DrawWorld sorts a copy of that list by `order`, so the order of enabling decides
 * between equals.
 */
#include "engine/world/Plate.h"

#include "engine/core/PerRun.h"
#include "engine/graphics/Pictures.h"
#include "engine/templates/Properties.h"

namespace rummage {
namespace {

PerRun<std::vector<Plate*>> s_live;

} // namespace

const std::vector<Plate*>& Plate::all()
{
    return *s_live;
}

void Plate::ReadProperties(Properties& properties)
{
    properties.Read("extent", size);
    properties.Read("order", order);
    properties.Read("top", look.top);
    properties.Read("bottom", look.bottom);
    properties.Read("cornerRadius", look.cornerRadius);
    properties.Read("border", look.border);
    properties.Read("borderWidth", look.borderWidth);
    properties.Read("inset", look.inset);
    properties.Read("lift", look.lift);
    properties.Read("shadow", look.shadow);
    properties.Read("texture", look.texture);
    if (!look.texture.empty())
        Pictures::Require(look.texture, object().path());
    properties.Read("textureTile", look.textureTile);
    // Zero and negative tile sizes become 0.001 on each axis. Code that writes `look` directly
    // bypasses this limit.
    look.textureTile = glm::max(look.textureTile, Vec2(1e-3f));
    properties.Read("textureOffset", look.textureOffset);
}

void Plate::OnEnable()
{
    s_live->push_back(this);
}

void Plate::OnDisable()
{
    std::erase(*s_live, this);
}

} // namespace rummage
