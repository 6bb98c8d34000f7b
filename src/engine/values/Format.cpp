/*
 * Fills the placeholders of a format with arguments. FormatList copies plain text and passes each
 * placeholder to Fill, which picks the argument and lets FormatArg::ToString write it by the type
 * it holds. Apart from hexadecimal, numbers first become plain digits; ParseStyle reads the format
 * into a NumberStyle, and Arrange pads, groups and trims the digits to match. A number whose
 * format is not understood gets its plain form.
 */
#include "engine/values/Format.h"

#include "engine/values/Checked.h"
#include "engine/values/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace rummage {
namespace {

// Bounds the count after a format letter and the decimals of a pattern, so "D999999" cannot ask
// for a huge text.
constexpr int MAX_DIGITS = 30;

struct NumberStyle {
    int wholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool isGrouped = false;
};

// The format must not be empty, as its first character is read. In a pattern, zeros are digits
// that must appear: "0.##" needs one whole digit and allows two decimals, so 2.5 arrives in
// Arrange as "2.50" and leaves as "2.5".
std::optional<NumberStyle> ParseStyle(std::string_view format)
{
    if (format.find_first_not_of("0#.,") == format.npos) {
        const std::string_view whole = format.substr(0, format.find('.'));
        const std::string_view decimals = format.substr(std::min(whole.size() + 1, format.size()));
        const auto zeros = [](std::string_view part) { return static_cast<int>(std::ranges::count(part, '0')); };
        return NumberStyle{zeros(whole), zeros(decimals), std::min(Count(decimals), MAX_DIGITS), Contains(whole, ",")};
    }
    const auto digits
        = [&](int usual) { return std::clamp(ParseInt(format.substr(1)).value_or(usual), 0, MAX_DIGITS); };
    // Setting this bit makes an ASCII capital small, so "D2" and "d2" mean the same.
    switch (format[0] | ' ') {
    case 'd': return NumberStyle{digits(1)};
    case 'f': return NumberStyle{1, digits(2), digits(2)};
    case 'n': return NumberStyle{1, digits(2), digits(2), true};
    default: return std::nullopt;
    }
}

/// Lays out a number that is given as its plain digits with `style.maxDecimals` places.
std::string Arrange(std::string_view number, const NumberStyle& style)
{
    // A value rounded to zero loses its minus: -0.001 with F2 arrives as "-0.00" and leaves as
    // "0.00".
    const bool isNegative = number.starts_with('-') && number.find_first_of("123456789") != number.npos;
    const std::vector<std::string> parts = Split(number.substr(number.starts_with('-')), '.');

    std::string whole = PadLeft(parts[0], style.wholeDigits, '0');
    // Works from the right so that a comma does not shift the places still to come: 1234567 gets
    // them at 4 and then at 1.
    for (int at = Count(whole) - 3; style.isGrouped && at > 0; at -= 3)
        whole.insert(at, ",");

    std::string decimals = parts.size() > 1 ? parts[1] : std::string(style.maxDecimals, '0');
    while (Count(decimals) > style.minDecimals && decimals.back() == '0')
        decimals.pop_back();
    return (isNegative ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals;
}

std::string FormatInteger(int64_t value, std::string_view format)
{
    if (format.starts_with('x') || format.starts_with('X')) {
        const int digits = std::clamp(ParseInt(format.substr(1)).value_or(1), 1, MAX_DIGITS);
        // A negative number shows its 64-bit two's complement, so -1 gives sixteen f's.
        const std::string hex = fmt::format("{:0{}x}", static_cast<uint64_t>(value), digits);
        return format[0] == 'X' ? ToUpper(hex) : hex;
    }
    const auto style = format.empty() ? std::nullopt : ParseStyle(format);
    return style ? Arrange(std::to_string(value), *style) : std::to_string(value);
}

std::string FormatReal(double value, std::string_view format)
{
    // Infinity and NaN have no digits to arrange.
    const auto style = format.empty() || !std::isfinite(value) ? std::nullopt : ParseStyle(format);
    return style ? Arrange(fmt::format("{:.{}f}", value, style->maxDecimals), *style) : NumberText(value);
}

/// The text for what stands between a placeholder's braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArg> args)
{
    const size_t colon = placeholder.find(':');
    const FormatArg* arg = TryAt(args, ParseInt(placeholder.substr(0, colon)).value_or(-1));
    if (!arg)
        return std::nullopt;
    return arg->ToString(colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
}

} // namespace

FormatArg::FormatArg(bool value) : FormatArg(value ? "True" : "False") { }

// Goes through text because plain widening brings in stray digits: 0.1f as a double is
// 0.10000000149011612.
FormatArg::FormatArg(float value) : m_value(ParseDouble(NumberText(value)).value_or(value)) { }

FormatArg::FormatArg(double value) : m_value(value) { }

FormatArg::FormatArg(Decimal value) : m_value(value.ToDouble()) { }

FormatArg::FormatArg(DateTime value) : m_value(value) { }

FormatArg::FormatArg(const char* value) : m_value(std::string(value)) { }

FormatArg::FormatArg(std::string_view value) : m_value(std::string(value)) { }

FormatArg::FormatArg(std::string value) : m_value(std::move(value)) { }

std::string FormatArg::ToString(std::string_view format) const
{
    if (const auto* integer = std::get_if<int64_t>(&m_value))
        return FormatInteger(*integer, format);
    if (const auto* real = std::get_if<double>(&m_value))
        return FormatReal(*real, format);
    if (const auto* date = std::get_if<DateTime>(&m_value))
        return format.empty() ? date->ToString() : date->ToString(format);
    return std::get<std::string>(m_value);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args)
{
    std::string text;
    while (!format.empty()) {
        const bool isEscape = format.starts_with("{{") || format.starts_with("}}");
        const size_t close = format[0] == '{' && !isEscape ? format.find('}') : format.npos;
        // When Fill gives nothing, only the brace is copied and the scan goes on behind it, so "{a
        // {0}" with 7 becomes "{a 7". Inserted text is not scanned again.
        if (const auto value = close != format.npos ? Fill(format.substr(1, close - 1), args) : std::nullopt) {
            text += *value;
            format.remove_prefix(close + 1);
        } else {
            text += format[0];
            format.remove_prefix(isEscape ? 2 : 1);
        }
    }
    return text;
}

} // namespace rummage
