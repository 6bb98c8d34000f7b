// Composite formats, as the string files use them: Format("{0} of {1:D2}", name, 7). For fixed texts, fmt will do.
// Numbers take D2, N0, F1, X2 and patterns such as 00 and 0.##; dates take the formats of DateTime::ToString.
#pragma once

#include "engine/values/DateTime.h"
#include "engine/values/Decimal.h"
#include "engine/values/Enum.h"

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace rummage {

/// One value for a format.
class FormatArg {
public:
    template <std::integral T>
    FormatArg(T value) : m_value(static_cast<int64_t>(value))
    {
    }
    template <NamedEnum T>
    FormatArg(T value) : FormatArg(EnumName(value))
    {
    }
    FormatArg(bool value);
    FormatArg(float value);
    FormatArg(double value);
    FormatArg(Decimal value);
    FormatArg(DateTime value);
    FormatArg(const char* value);
    FormatArg(std::string_view value);
    FormatArg(std::string value);

    /// The value in a format such as "D2", or in its plain form.
    std::string ToString(std::string_view format = {}) const;

private:
    std::variant<int64_t, double, DateTime, std::string> m_value;
};

/// "{{" and "}}" give one brace. A placeholder that is malformed or has no argument stays as it is written.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args)
{
    return FormatList(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

} // namespace rummage
