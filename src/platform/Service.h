// Gives the interface of an outside service its `current()`: the stand-in that its MakeStandIn makes, unless a port or
// a test has installed another. Services call back on the main thread.
#pragma once

#include "engine/core/PerRun.h"

#include <memory>

namespace rummage {

template <class T>
class Service {
public:
    static T& current()
    {
        if (!*s_current)
            Install(T::MakeStandIn());
        return **s_current;
    }

    /// For the rest of this run.
    static void Install(std::unique_ptr<T> service) { *s_current = std::move(service); }

    virtual ~Service() = default;

private:
    static inline PerRun<std::unique_ptr<T>> s_current;
};

} // namespace rummage
