// A seeded generator that gives the same sequence on every device. Not for secrets.
// Random::shared() serves the whole game; make one of your own for what must repeat from a saved seed.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

namespace rummage {

class Random {
public:
    explicit Random(int64_t seed = 0) { Seed(seed); }

    /// This run's generator, seeded from the engine's options.
    static Random& shared();

    void Seed(int64_t seed);
    /// Restoring a state repeats the draws that followed it.
    uint64_t state() const { return m_state; }
    void setState(uint64_t state) { m_state = state; }

    /// In [min, max): the upper end is excluded. `min` when they are equal.
    int Range(int min, int max);
    /// In [min, max]: both ends are included.
    float Range(float min, float max);
    /// In [0, 1].
    float Value();
    /// In [0, count), or any int from 0 up.
    int Next(int count = INT32_MAX) { return Range(0, count); }
    uint64_t NextBits();

    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();
    /// A version 4 identifier in its 36-character form.
    std::string NewGuid();

    template <class List>
    void Shuffle(List& list)
    {
        using std::swap;
        for (auto count = static_cast<int>(std::size(list)); count > 1; --count)
            swap(list[count - 1], list[Next(count)]);
    }

private:
    uint64_t m_state = 0;
};

} // namespace rummage
