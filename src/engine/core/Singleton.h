// Gives a class its `instance()`: the first one made, for as long as it lives.
// class LivesManager : public ManagerBase, public Singleton<LivesManager>
#pragma once

#include "engine/core/Ref.h"

namespace rummage {

template <class T>
class Singleton {
public:
    /// Throws when there is none.
    static T& instance()
    {
        if (!s_instance)
            ThrowEmptyRef(typeid(T));
        return *existing();
    }

    /// The instance, or null.
    static T* existing() { return static_cast<T*>(s_instance); }
    static bool IsAlive() { return s_instance != nullptr; }

protected:
    Singleton()
    {
        if (!s_instance)
            s_instance = this;
    }
    Singleton(const Singleton&) = delete;
    ~Singleton()
    {
        if (s_instance == this)
            s_instance = nullptr;
    }

private:
    static inline Singleton* s_instance = nullptr;
};

} // namespace rummage
