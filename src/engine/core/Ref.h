// Handles that know when they are stale. Anything kept past a frame is a Ref, never a raw pointer.
// Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace rummage {

/// The base of whatever can be held by a Ref or own a subscription, coroutine, tween or request.
/// It also serves alone, as a token whose end cancels what it owns.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked() { EndLife(); }

    /// Makes every handle taken so far stale. Handles taken afterwards are good.
    void EndLife();

private:
    friend class Owner;
    struct Life {
        int holders = 1;
        bool alive = true;
    };

    mutable Life* m_life = nullptr;
};

/// Tells whether a Tracked still lives. Functions that keep a callback take one, and callers pass `this`.
class Owner {
public:
    Owner() = default;
    Owner(const Tracked* target);
    Owner(const Tracked& target) : Owner(&target) { }
    Owner(const Owner& other);
    Owner& operator=(Owner other);
    ~Owner();

    bool isAlive() const { return m_life && m_life->alive; }
    bool operator==(const Owner&) const = default;

private:
    Tracked::Life* m_life = nullptr;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

/// A pointer that is empty once its target is destroyed, and throws when used empty.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) { }
    Ref(T* target) : m_target(target), m_owner(target) { }
    Ref(T& target) : Ref(&target) { }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) { }

    /// The target, or null. Good for the rest of this frame.
    T* get() const { return m_owner.isAlive() ? m_target : nullptr; }
    explicit operator bool() const { return m_owner.isAlive(); }

    T& operator*() const
    {
        if (!m_owner.isAlive())
            ThrowEmptyRef(typeid(T*));
        return *m_target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* m_target = nullptr;
    Owner m_owner;
};

} // namespace rummage
