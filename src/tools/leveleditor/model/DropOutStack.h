// A stack of fixed capacity that forgets its oldest entry when a push finds it full: the editor's undo history.
#pragma once

#include <stdexcept>
#include <vector>

namespace rummage {

template <class T>
class DropOutStack {
public:
    explicit DropOutStack(int capacity) : m_items(capacity) { }

    /// Overwrites the oldest entry when full.
    void Push(T item)
    {
        m_count = std::min(m_count + 1, capacity());
        m_items[m_top] = std::move(item);
        m_top = (m_top + 1) % capacity();
    }

    /// The newest entry, which stays in its slot until a push overwrites it.
    T Pop()
    {
        m_count = std::max(m_count - 1, 0);
        m_top = (m_top - 1 + capacity()) % capacity();
        return m_items[m_top];
    }

    const T& Peek() const { return m_items[(m_top - 1 + capacity()) % capacity()]; }

    /// 0 is the newest entry. Throws a std::logic_error from `Count` on.
    const T& GetItem(int index) const
    {
        if (index < 0 || index >= m_count)
            throw std::logic_error("Index out of bounds");
        return m_items[(m_top - 1 - index + capacity()) % capacity()];
    }

    int Count() const { return m_count; }
    int capacity() const { return static_cast<int>(m_items.size()); }
    /// Forgets every entry; the slots keep their values.
    void Clear() { m_count = 0; }

private:
    std::vector<T> m_items;
    int m_top = 0;
    int m_count = 0;
};

} // namespace rummage
