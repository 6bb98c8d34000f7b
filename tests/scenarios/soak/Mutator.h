// Damages documents, texts and bytes at random, favouring the values that break careless code.
#pragma once

#include "engine/values/Json.h"
#include "engine/values/Random.h"

namespace rummage {

class Mutator {
public:
    explicit Mutator(Random& random) : m_random(random) { }

    /// Changes, removes or repeats about one value in `rarity`, at any depth.
    Json Document(const Json& document, int rarity);
    /// Mostly another value of the same kind, since that gets past the first check.
    Json Value(const Json& value);
    /// Overwrites, inserts, repeats or cuts off in a few places.
    std::string Bytes(std::string bytes);

private:
    Json Number();
    std::string Text();

    template <class T, size_t COUNT>
    const T& AnyOf(const T (&choices)[COUNT])
    {
        return choices[m_random.Next(COUNT)];
    }

    Random& m_random;
};

} // namespace rummage
