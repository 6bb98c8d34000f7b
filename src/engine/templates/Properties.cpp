/*
 * Turns the text attributes of one template element into typed values and keeps track of which
 * were asked for. The Read overloads all come down to Take, which marks an attribute as read even
 * if its text then proves malformed, so one mistake is not reported twice. ReportUnread belongs
 * after the last reader. The node is held by reference and must outlive this object.
 */
#include "engine/templates/Properties.h"

#include "engine/core/Log.h"
#include "engine/templates/TemplateNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace rummage {

// The flags match the node's attributes by index, so that list must not change meanwhile.
Properties::Properties(const TemplateNode& node) : m_node(node), m_read(node.attributes.size()) { }

bool Properties::Has(std::string_view name) const
{
    return std::ranges::any_of(m_node.attributes, [name](const auto& attribute) { return attribute.name == name; });
}

const std::string* Properties::Take(std::string_view name)
{
    for (size_t i = 0; i < m_read.size(); ++i) {
        if (m_node.attributes[i].name == name) {
            m_read[i] = true;
            return &m_node.attributes[i].value;
        }
    }
    return nullptr;
}

bool Properties::Read(std::string_view name, std::string& value)
{
    const std::string* text = Take(name);
    if (text)
        value = *text;
    return text;
}

bool Properties::Read(std::string_view name, std::vector<std::string>& value)
{
    const std::string* text = Take(name);
    if (!text)
        return false;
    value.clear();
    // An attribute that is present but blank gives an empty list and true. After the last word
    // `end` is npos, which ends the search.
    for (size_t end = 0, start; (start = text->find_first_not_of(' ', end)) != text->npos;) {
        end = text->find(' ', start);
        value.push_back(text->substr(start, end - start));
    }
    return true;
}

bool Properties::Read(std::string_view name, bool& value)
{
    return ReadChoice(name, value, {"false", "true"});
}

bool Properties::Read(std::string_view name, int& value)
{
    const std::string* text = Take(name);
    if (!text)
        return false;
    const char* end = text->data() + text->size();
    const auto result = std::from_chars(text->data(), end, value);
    // The end check refuses "12px", where parsing stops after 12 without an error.
    return (result.ec == std::errc() && result.ptr == end) || Fail(name, "is not a whole number");
}

bool Properties::Read(std::string_view name, std::vector<float>& value)
{
    const std::string* text = Take(name);
    if (!text)
        return false;
    // Parsed into a list of its own, so that "1, 2 x" fails without touching `value`.
    std::vector<float> numbers;
    for (size_t at = 0; (at = text->find_first_not_of(" ,", at)) != text->npos;) {
        const auto result = std::from_chars(text->data() + at, text->data() + text->size(), numbers.emplace_back());
        if (result.ec != std::errc())
            return Fail(name, fmt::format("is not made of numbers: \"{}\"", *text));
        at = result.ptr - text->data();
    }
    value = std::move(numbers);
    return true;
}

bool Properties::ReadNumbers(std::string_view name, float* numbers, size_t count)
{
    std::vector<float> read;
    if (!Read(name, read))
        return false;
    // Also turns away an empty list, which would make the modulo below divide by zero. A lone "2"
    // read for a Vec3 gives 2, 2, 2.
    if (read.size() != count && read.size() != 1)
        return Fail(name, fmt::format("needs {} number(s)", count));
    for (size_t i = 0; i < count; ++i)
        numbers[i] = read[i % read.size()];
    return true;
}

bool Properties::Read(std::string_view name, float& value)
{
    return ReadNumbers(name, &value, 1);
}

bool Properties::Read(std::string_view name, Vec2& value)
{
    return ReadNumbers(name, &value.x, 2);
}

bool Properties::Read(std::string_view name, Vec3& value)
{
    return ReadNumbers(name, &value.x, 3);
}

bool Properties::Read(std::string_view name, Vec4& value)
{
    const std::string* text = Take(name);
    // ReadNumbers takes the attribute a second time, which only sets its flag again.
    if (!text || !text->starts_with('#'))
        return ReadNumbers(name, &value.x, 4);
    const auto color = ParseColor(*text);
    value = color.value_or(value);
    return color || Fail(name, "is not a colour");
}

bool Properties::ReadIndex(std::string_view name, int& index, std::initializer_list<std::string_view> choices)
{
    const std::string* text = Take(name);
    if (!text)
        return false;
    const auto found = std::ranges::find(choices, *text);
    // The position is the enumerator's value: for a bool, "false" is 0 and "true" is 1. Without a
    // match it is one past the last, which ReadChoice drops.
    index = static_cast<int>(found - choices.begin());
    return found != choices.end() || Fail(name, fmt::format("must be one of {}", fmt::join(choices, ", ")));
}

bool Properties::Fail(std::string_view name, std::string_view problem) const
{
    Log::Error("[Templates] {}: \"{}\" {}", m_node.place, name, problem);
    return false;
}

void Properties::ReportUnread() const
{
    for (size_t i = 0; i < m_read.size(); ++i) {
        if (!m_read[i] && !m_node.attributes[i].optional)
            Fail(m_node.attributes[i].name, fmt::format("means nothing to <{}>", m_node.tag));
    }
}

} // namespace rummage
