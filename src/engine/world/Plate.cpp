#include "engine/world/Plate.h"

#include "engine/core/PerRun.h"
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
