// A function to be called later that ends with its owner: `{this, [this] { … }}` or `{this, &Panel::OnClosed}`.
// The function may leave out trailing arguments. Calling an empty or ended callback does nothing.
#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <tuple>

namespace rummage {

template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) { }

    template <class Function>
    Callback(const Owner& owner, Function function)
        : m_owner(owner),
          m_function([function = std::move(function)](Args... args) mutable { Apply(function, args...); })
    {
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(T* owner, Method method)
        : m_owner(owner), m_function([owner, method](Args... args) { Apply(method, owner, args...); })
    {
    }

    explicit operator bool() const { return m_owner.isAlive(); }

    /// The function may replace or destroy this callback while it runs.
    void operator()(Args... args) const
    {
        if (!m_owner.isAlive())
            return;
        const auto function = m_function;
        function(args...);
    }

private:
    template <class Function, class... Given>
    static void Apply(Function& function, Given&... given)
    {
        if constexpr (std::is_invocable_v<Function&, Given&...>) {
            std::invoke(function, given...);
        } else {
            static_assert(sizeof...(Given) > 0, "the function does not fit the callback's arguments");
            [&]<size_t... I>(std::index_sequence<I...>)
            {
                Apply(function, std::get<I>(std::tie(given...))...);
            }
            (std::make_index_sequence<sizeof...(Given) - 1>());
        }
    }

    Owner m_owner;
    std::function<void(Args...)> m_function;
};

} // namespace rummage
