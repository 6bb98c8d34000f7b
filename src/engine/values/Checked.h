// Conversions, indexing and division that are defined for every input. Use them wherever the value comes from data.
// A real that does not fit gives the nearest whole number that does, and NaN gives 0.
#pragma once

#include <cstdint>
#include <iterator>
#include <type_traits>

namespace rummage {

/// The nearest whole number; an exact half goes to the even one.
double RoundHalfEven(double value);
double RoundHalfEven(double value, int decimals);

int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// An exact half goes to the even number.
int RoundToInt(double value);
int64_t TruncateToLong(double value);
int64_t RoundToLong(double value);
/// Do sums and products of data in 64 bits, then come back through this.
int ClampToInt(int64_t value);

/// Adds one to a saved count, which stops at the largest int.
constexpr void CountOne(int& count)
{
    count = count < INT32_MAX ? count + 1 : count;
}

/// `a / b` by the rules of their types; 0 when `b` is 0.
template <class A, class B>
constexpr std::common_type_t<A, B> Divide(A a, B b)
{
    using T = std::common_type_t<A, B>;
    if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        if (b == B(-1))
            return static_cast<T>(0 - static_cast<std::make_unsigned_t<T>>(a));
    }
    return b == 0 ? T() : a / b;
}

/// `a % b`, with the sign of `a`; 0 when `b` is 0.
template <class A, class B>
constexpr A Remainder(A a, B b)
{
    const auto divisor = static_cast<int64_t>(b);
    return divisor == 0 || divisor == -1 ? A() : static_cast<A>(static_cast<int64_t>(a) % divisor);
}

/// `value` wrapped into [0, count), negative values too; 0 when `count` is not positive.
constexpr int Wrap(int64_t value, int64_t count)
{
    return count > 0 ? static_cast<int>((value % count + count) % count) : 0;
}

/// The size of a container as an int.
template <class Container>
constexpr int Count(const Container& container)
{
    return static_cast<int>(std::size(container));
}

template <class Container>
constexpr bool HasIndex(const Container& container, int64_t index)
{
    return index >= 0 && index < std::ssize(container);
}

[[noreturn]] void ThrowBadIndex(int64_t index, int64_t count);

/// The element at `index`; throws std::out_of_range when there is none.
template <class Container>
constexpr decltype(auto) At(Container&& container, int64_t index)
{
    if (!HasIndex(container, index))
        ThrowBadIndex(index, std::ssize(container));
    return container[static_cast<size_t>(index)];
}

/// The element at `index`, or null.
template <class Container>
constexpr auto* TryAt(Container& container, int64_t index)
{
    return HasIndex(container, index) ? &container[static_cast<size_t>(index)] : nullptr;
}

/// The element nearest to `index`; throws when the container is empty.
template <class Container>
constexpr decltype(auto) AtClamped(Container&& container, int64_t index)
{
    const int64_t last = std::ssize(container) - 1;
    return At(container, index < 0 ? 0 : index > last ? last : index);
}

} // namespace rummage
