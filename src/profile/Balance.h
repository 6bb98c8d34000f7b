// A count of something that the player holds. It reads and is assigned like an int (`player.coins += 50`), but stays
// between 0 and the largest int, and may raise an event on every assignment.
#pragma once

#include "engine/core/Event.h"

#include <cstdint>

namespace rummage {

class Balance {
public:
    Balance() = default;
    /// `onChanged` gets the old and the new count, also when they are the same.
    explicit Balance(const Event<int, int>& onChanged) : m_onChanged(&onChanged) { }
    /// A copy would raise the event of its source; keep the `int` instead.
    Balance(const Balance&) = delete;

    operator int() const { return m_value; }
    /// For where a conversion will not do: std::min, formats, `auto`.
    int value() const { return m_value; }

    Balance& operator=(int64_t value);
    Balance& operator=(const Balance& other) { return *this = other.m_value; }
    Balance& operator+=(int amount) { return *this = int64_t{m_value} + amount; }
    Balance& operator-=(int amount) { return *this = int64_t{m_value} - amount; }
    Balance& operator++() { return *this += 1; }
    Balance& operator--() { return *this -= 1; }

private:
    int m_value = 0;
    const Event<int, int>* m_onChanged = nullptr;
};

} // namespace rummage
