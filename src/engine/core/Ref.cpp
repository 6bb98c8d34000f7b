/*
 * Counts the holders of a small shared block, the target itself being one of them, so that owners
 * can still ask whether the target lives after it has gone.
 */
#include "engine/core/Ref.h"

#include "engine/core/TypeName.h"

#include <stdexcept>

namespace rummage {

void Tracked::EndLife()
{
    if (!m_life)
        return;
    m_life->alive = false;
    if (--m_life->holders == 0)
        delete m_life;
    m_life = nullptr;
}

Owner::Owner(const Tracked* target)
{
    if (!target)
        return;
    if (!target->m_life)
        target->m_life = new Tracked::Life;
    m_life = target->m_life;
    ++m_life->holders;
}

Owner::Owner(const Owner& other) : m_life(other.m_life)
{
    if (m_life)
        ++m_life->holders;
}

// Taken by value, so the old block is released when `other` is destroyed, and assigning an owner
// to itself does no harm.
Owner& Owner::operator=(Owner other)
{
    std::swap(m_life, other.m_life);
    return *this;
}

Owner::~Owner()
{
    if (m_life && --m_life->holders == 0)
        delete m_life;
}

void ThrowEmptyRef(const std::type_info& type)
{
    throw std::logic_error("used an empty " + TypeName(type));
}

} // namespace rummage
