// An amount of money, exact to six places. Arithmetic rounds halves to even and stops at about nine million millions.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace rummage {

class Decimal {
public:
    constexpr Decimal() = default;
    constexpr Decimal(int whole) : m_micros(whole * ONE) { }
    /// Reals are not exact, so they come in through FromDouble.
    Decimal(std::floating_point auto) = delete;

    static constexpr Decimal FromMicros(int64_t micros)
    {
        Decimal value;
        value.m_micros = micros;
        return value;
    }
    static Decimal FromDouble(double value);
    /// Allows blanks around it, a sign, a point and group commas, but no exponent.
    static std::optional<Decimal> Parse(std::string_view text);

    /// The amount in millionths.
    constexpr int64_t micros() const { return m_micros; }
    constexpr double ToDouble() const { return static_cast<double>(m_micros) / ONE; }
    constexpr float ToFloat() const { return static_cast<float>(ToDouble()); }
    /// Without trailing zeros: "4.99", "5".
    std::string ToString() const;
    Decimal Round(int places = 0) const;

    constexpr auto operator<=>(const Decimal&) const = default;
    Decimal operator-() const { return Decimal() - *this; }
    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b);
    friend Decimal operator*(Decimal a, Decimal b);
    /// 0 when `b` is 0.
    friend Decimal operator/(Decimal a, Decimal b);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }

private:
    static constexpr int PLACES = 6;
    static constexpr int64_t ONE = 1'000'000;

    int64_t m_micros = 0;
};

/// Shows an amount in a failed test.
void PrintTo(Decimal value, std::ostream* out);

} // namespace rummage
