// What a window is shown with, and what a popup hands back: values of any type by name.
// Params{{"title", title}, {"mode", Mode::CONSENT}}
#pragma once

#include <any>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class Params {
public:
    struct Entry {
        std::string key;
        std::any value;
    };

    Params() = default;
    Params(std::initializer_list<Entry> entries);

    /// A literal or a view is kept as a std::string.
    Params& Set(std::string key, std::any value);

    bool empty() const { return m_entries.empty(); }
    /// In the order set.
    const std::vector<Entry>& entries() const { return m_entries; }
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    /// `fallback` when the key is missing; throws when its value is not exactly a T.
    template <class T>
    T Get(std::string_view key, T fallback = {}) const
    {
        const std::any* value = Find(key);
        if (value && value->type() != typeid(T))
            ThrowWrongType(key, typeid(T));
        return value ? std::any_cast<T>(*value) : fallback;
    }

private:
    const std::any* Find(std::string_view key) const;
    [[noreturn]] void ThrowWrongType(std::string_view key, const std::type_info& wanted) const;

    std::vector<Entry> m_entries;
};

} // namespace rummage
