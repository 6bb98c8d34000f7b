/*
 * Does money arithmetic on whole millionths. The operators widen to 128 bits, round where a
 * division leaves a rest, and end in Saturate, so a result stops at the limit instead of wrapping
 * round. Text is read and written by its digits, not through a double.
 */
#include "engine/values/Decimal.h"

#include "engine/values/Checked.h"
#include "engine/values/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <ostream>

namespace rummage {
namespace {

__extension__ using Wide = __int128;

Decimal Saturate(Wide micros)
{
    return Decimal::FromMicros(static_cast<int64_t>(std::clamp<Wide>(micros, -INT64_MAX, INT64_MAX)));
}

Wide DivideHalfEven(Wide a, Wide b)
{
    if (b < 0)
        return DivideHalfEven(-a, -b);
    if (a < 0)
        return -DivideHalfEven(-a, b);
    const Wide quotient = a / b;
    // Twice the rest is compared with b, and an odd quotient tips a tie upward: 5 / 2 stays 2, but
    // 7 / 2 has 2 + 1 > 2 and becomes 4.
    return quotient + (a % b * 2 + quotient % 2 > b);
}

Wide PowerOfTen(int exponent)
{
    return exponent <= 0 ? 1 : 10 * PowerOfTen(exponent - 1);
}

} // namespace

Decimal Decimal::FromDouble(double value)
{
    return Saturate(RoundToLong(value * ONE));
}

std::optional<Decimal> Decimal::Parse(std::string_view text)
{
    constexpr size_t PLACES_READ = 18;
    text = Trim(text);
    const bool isNegative = text.starts_with('-');
    const std::vector<std::string> parts = Split(text.substr(isNegative || text.starts_with('+')), '.');
    const std::string whole = Replace(parts[0], ",", "");
    std::string fraction = parts.size() > 1 ? parts[1] : "";
    const std::string digits = whole + fraction;
    if (parts.size() > 2 || digits.empty() || digits.find_first_not_of("0123456789") != digits.npos)
        return std::nullopt;

    // The "0" lets ".5" through, whose whole part is empty.
    const std::optional<int64_t> units = ParseLong("0" + whole);
    if (!units || *units >= INT64_MAX / ONE)
        return std::nullopt;
    // Eighteen digits always fit an int64_t; later ones are dropped before the rounding to six
    // places.
    fraction.resize(PLACES_READ, '0');
    const Wide micros = Wide(*units) * ONE + DivideHalfEven(*ParseLong(fraction), PowerOfTen(PLACES_READ - PLACES));
    return Saturate(isNegative ? -micros : micros);
}

std::string Decimal::ToString() const
{
    // The sign is written apart because -0.5 has a whole part of 0, which would lose it.
    std::string text
        = fmt::format("{}{}.{:06}", m_micros < 0 ? "-" : "", std::abs(m_micros / ONE), std::abs(m_micros % ONE));
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

Decimal Decimal::Round(int places) const
{
    const Wide step = PowerOfTen(PLACES - std::clamp(places, 0, PLACES));
    // 2.25 to one place is 22.5 steps of 100,000, which rounds to 22 and gives 2.2.
    return Saturate(DivideHalfEven(m_micros, step) * step);
}

Decimal operator+(Decimal a, Decimal b)
{
    return Saturate(Wide(a.m_micros) + b.m_micros);
}

Decimal operator-(Decimal a, Decimal b)
{
    return Saturate(Wide(a.m_micros) - b.m_micros);
}

Decimal operator*(Decimal a, Decimal b)
{
    return Saturate(DivideHalfEven(Wide(a.m_micros) * b.m_micros, Decimal::ONE));
}

Decimal operator/(Decimal a, Decimal b)
{
    return b.m_micros == 0 ? Decimal() : Saturate(DivideHalfEven(Wide(a.m_micros) * Decimal::ONE, b.m_micros));
}

void PrintTo(Decimal value, std::ostream* out)
{
    *out << value.ToString();
}

} // namespace rummage
