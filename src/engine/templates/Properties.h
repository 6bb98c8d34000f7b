// The attributes of one template element, as its components read them. Each Read leaves `value` alone and answers
// false when the attribute is absent. A malformed attribute, or one that nothing reads, is a logged error.
#pragma once

#include "engine/core/Math.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

struct TemplateNode;

class Properties {
public:
    explicit Properties(const TemplateNode& node);

    bool Has(std::string_view name) const;

    bool Read(std::string_view name, std::string& value);
    /// Words parted by blanks.
    bool Read(std::string_view name, std::vector<std::string>& value);
    bool Read(std::string_view name, bool& value);
    bool Read(std::string_view name, int& value);
    bool Read(std::string_view name, float& value);
    /// Numbers parted by blanks or commas. For a vector, one number stands for all.
    bool Read(std::string_view name, std::vector<float>& value);
    bool Read(std::string_view name, Vec2& value);
    bool Read(std::string_view name, Vec3& value);
    /// Four numbers, or a colour "#RRGGBB[AA]".
    bool Read(std::string_view name, Vec4& value);

    /// One of `choices`, which name the enumerators from 0 up.
    template <class Enum>
    bool ReadChoice(std::string_view name, Enum& value, std::initializer_list<std::string_view> choices)
    {
        int index = 0;
        if (!ReadIndex(name, index, choices))
            return false;
        value = static_cast<Enum>(index);
        return true;
    }

    /// Logs an error that names the file and the line. Answers false.
    bool Fail(std::string_view name, std::string_view problem) const;
    void ReportUnread() const;

private:
    const std::string* Take(std::string_view name);
    bool ReadNumbers(std::string_view name, float* numbers, size_t count);
    bool ReadIndex(std::string_view name, int& index, std::initializer_list<std::string_view> choices);

    const TemplateNode& m_node;
    std::vector<bool> m_read;
};

} // namespace rummage
