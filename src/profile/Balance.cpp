/*
 * Brings an assigned count into range, stores it and then raises the event.
 */
#include "profile/Balance.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace rummage {

Balance& Balance::operator=(int64_t value)
{
    // With 40 held, subtracting 50 arrives as -10 and is stored as 0.
    const int64_t held = std::clamp<int64_t>(value, 0, std::numeric_limits<int>::max());
    const int before = std::exchange(m_value, static_cast<int>(held));
    if (m_onChanged)
        m_onChanged->Raise(before, m_value);
    return *this;
}

} // namespace rummage
