#include "engine/graphics/Greyscale.h"

#include "engine/core/PerRun.h"
#include "engine/templates/Properties.h"

namespace rummage {
namespace {

/// They are few, so asking each is cheaper than searching above every graphic.
PerRun<std::vector<const Greyscale*>> s_live;

} // namespace

float Greyscale::Over(const Object& object)
{
    float amount = 0;
    for (const Greyscale* grey : *s_live) {
        if (grey->m_amount > amount && (&object == &grey->object() || object.IsUnder(grey->object())))
            amount = grey->m_amount;
    }
    return amount;
}

void Greyscale::ReadProperties(Properties& properties)
{
    properties.Read("greyscale", m_amount);
}

void Greyscale::OnEnable()
{
    s_live->push_back(this);
}

void Greyscale::OnDisable()
{
    std::erase(*s_live, this);
}

} // namespace rummage
