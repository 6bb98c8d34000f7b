// Enumerations whose member names are known at run time:  NAMED_ENUM(Rarity, COMMON, RARE = 5, EPIC);
// A member's value, where given, is a plain whole number. Inside a class, write NESTED_ENUM.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#define NAMED_ENUM(Type, ...)                                                                                          \
    enum class Type;                                                                                                   \
    [[maybe_unused]] constexpr const char* EnumDeclaration(Type)                                                       \
    {                                                                                                                  \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    enum class Type { __VA_ARGS__ }

#define NESTED_ENUM(Type, ...)                                                                                         \
    enum class Type;                                                                                                   \
    friend constexpr const char* EnumDeclaration(Type)                                                                 \
    {                                                                                                                  \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    enum class Type { __VA_ARGS__ }

namespace rummage {

template <class T>
concept NamedEnum = requires(T value)
{
    EnumDeclaration(value);
};

/// The members of one enumeration, in the order declared.
class EnumTable {
public:
    struct Member {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum T>
    static const EnumTable& Of()
    {
        static const EnumTable TABLE(EnumDeclaration(T{}));
        return TABLE;
    }

    std::span<const Member> members() const { return m_members; }
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Member> m_members;
};

/// The member's name as declared; the decimal number of a value that is no member.
template <NamedEnum T>
std::string EnumName(T value)
{
    return EnumTable::Of<T>().NameOf(static_cast<int>(value));
}

/// The member of that name, in any letter case.
template <NamedEnum T>
std::optional<T> ParseEnum(std::string_view name)
{
    const auto value = EnumTable::Of<T>().ValueOf(name);
    return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
}

/// Every member, in the order declared.
template <NamedEnum T>
const std::vector<T>& EnumValues()
{
    static const std::vector<T> VALUES = [] {
        std::vector<T> values;
        for (const auto& member : EnumTable::Of<T>().members())
            values.push_back(static_cast<T>(member.value));
        return values;
    }();
    return VALUES;
}

} // namespace rummage
