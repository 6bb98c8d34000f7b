/*
 * Passes the request to the tray, and raises OnUsed only when the tray took it.
 */
#include "level/boosters/Undo.h"

#include "level/collector/Collector.h"

namespace rummage {

void Undo::Init(Collector& collector)
{
    m_collector = collector;
}

bool Undo::Use()
{
    if (!m_collector->Undo())
        return false;
    OnUsed.Raise();
    return true;
}

} // namespace rummage
