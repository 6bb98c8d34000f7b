// How a lower module calls the ones above it. The host writes its order as a list of slot names; features fill
// slots when they are installed. An empty slot does nothing, and what is filled lasts for one run. A host that calls
// on the same slots in other orders as well writes each as a SlotOrder, or as a SlotSet when it only asks whether a
// slot is among them; SlotNames::CheckAll holds every name of those to a slot that the list declares. A slot that
// no feature is meant to fill is named in its host's SlotsLeftEmpty, with the reason.
//
//     inline SlotList<bool()> unlocks {"LevelHooks::unlocks", {"starTournament", "crownRush"}};
//     unlocks.Fill("crownRush", crowns, &CrownRushManager::TryToUnlock);
//     unlocks.CallAll();
//     inline const SlotOrder afterWins{unlocks, "afterWins", {"crownRush", "starTournament", "crownRush"}};
#pragma once

#include "engine/core/PerRun.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string_view>
#include <type_traits>
#include <vector>

namespace rummage {

class SlotNames {
public:
    /// Logs an error for each name of a SlotOrder or SlotSet that its list does not declare, and for each name that a
    /// list declares twice. Run once every module is installed, so that a misspelt name fails at start-up rather than
    /// silently dropping a call. True when there was none.
    static bool CheckAll();

    struct Place {
        std::string_view list;
        std::string_view slot;
        bool operator==(const Place&) const = default;
    };
    /// Every declared slot that nothing fills in this run and that no SlotsLeftEmpty names, list by list.
    static std::vector<Place> Unfilled();

    SlotNames(const SlotNames&) = delete;
    SlotNames& operator=(const SlotNames&) = delete;

    std::string_view listName() const { return m_listName; }
    /// Whether `slot` is one of its names; nothing is logged.
    bool Declares(std::string_view slot) const;

protected:
    SlotNames(std::string_view listName, std::initializer_list<std::string_view> order);
    ~SlotNames();

    virtual bool IsFilledAt(size_t index) const = 0;

    /// The slot's place in the order. A name that is not in it is a logged error.
    std::optional<size_t> IndexOf(std::string_view slot) const;
    void ReportTaken(std::string_view slot) const;

private:
    std::string_view m_listName;
    std::vector<std::string_view> m_order;
};

template <class T>
struct SlotValue {
    using Type = T;
};

template <class Result, class... Args>
struct SlotValue<Result(Args...)> {
    using Type = std::function<Result(Args...)>;
};

/// T is a function's signature, or a record of several things that a feature supplies together.
template <class T>
class SlotList : public SlotNames {
public:
    using Value = typename SlotValue<T>::Type;
    struct Filled {
        size_t index;
        std::string_view name;
        Value value;
    };

    SlotList(std::string_view listName, std::initializer_list<std::string_view> order) : SlotNames(listName, order) { }

    /// `slot` is kept, so it must be a literal.
    void Fill(std::string_view slot, Value value)
    {
        const auto index = IndexOf(slot);
        if (!index)
            return;
        auto at = m_filled->begin();
        while (at != m_filled->end() && at->index < *index)
            ++at;
        if (at != m_filled->end() && at->index == *index)
            return ReportTaken(slot);
        m_filled->insert(at, {*index, slot, std::move(value)});
    }

    /// Fills it with a method of `manager`, or a function that takes it first; either may leave the arguments out.
    template <class Manager, class Function>
    void Fill(std::string_view slot, Manager& manager, Function function)
    {
        Fill(slot, [&manager, function](auto&&... args) -> decltype(auto) {
            if constexpr (std::is_invocable_v<Function, Manager&, decltype(args)...>)
                return std::invoke(function, manager, std::forward<decltype(args)>(args)...);
            else
                return std::invoke(function, manager);
        });
    }

    /// The filled slots, in the host's order.
    /// Empties `slot`, for a test that stands in for the feature that has filled it.
    void Clear(std::string_view slot)
    {
        std::erase_if(*m_filled, [slot](const Filled& filled) { return filled.name == slot; });
    }

    auto begin() const { return m_filled->cbegin(); }
    auto end() const { return m_filled->cend(); }

    /// What fills that slot, or null.
    const Value* Find(std::string_view slot)
    {
        const auto index = IndexOf(slot);
        for (const Filled& filled : *this) {
            if (filled.index == index)
                return &filled.value;
        }
        return nullptr;
    }

    /// Calls one slot. An empty one answers its result type's default.
    template <class... Args>
    auto Call(std::string_view slot, Args&&... args)
    {
        const Value* function = Find(slot);
        return function ? (*function)(std::forward<Args>(args)...) : typename Value::result_type();
    }

    template <class... Args>
    void CallAll(Args&&... args)
    {
        for (const Filled& filled : *this)
            filled.value(args...);
    }

    /// Asks in order and stops at the first answer that tests true, which it gives back; else the default.
    template <class... Args>
    auto First(Args&&... args)
    {
        for (const Filled& filled : *this) {
            if (auto answer = filled.value(args...))
                return answer;
        }
        return typename Value::result_type();
    }

private:
    bool IsFilledAt(size_t index) const override
    {
        return std::ranges::any_of(*this, [index](const Filled& filled) { return filled.index == index; });
    }

    // Filled when features are installed, which need not change the list itself.
    mutable PerRun<std::vector<Filled>> m_filled;
};

/// Another order of a host over the slots of a list, in which a slot may come more than once.
class SlotOrder {
public:
    SlotOrder(const SlotNames& list, std::string_view orderName, std::initializer_list<std::string_view> names);
    ~SlotOrder();
    SlotOrder(const SlotOrder&) = delete;
    SlotOrder& operator=(const SlotOrder&) = delete;

    auto begin() const { return m_names.begin(); }
    auto end() const { return m_names.end(); }

    /// The names that its list does not declare.
    std::vector<std::string_view> Undeclared() const;
    const SlotNames& list() const { return m_list; }
    std::string_view orderName() const { return m_orderName; }

protected:
    SlotOrder(const SlotNames& list, std::string_view orderName, std::vector<std::string_view> names);

private:
    const SlotNames& m_list;
    std::string_view m_orderName;
    std::vector<std::string_view> m_names;
};

/// Slots of a list that a host only asks about: whether a slot is among them.
class SlotSet : public SlotOrder {
public:
    SlotSet(const SlotNames& list, std::string_view setName, std::initializer_list<std::string_view> names)
        : SlotOrder(list, setName, names), m_names(names)
    {
    }

    bool contains(std::string_view slot) const { return m_names.contains(slot); }

private:
    std::set<std::string_view, std::less<>> m_names;
};

/// Slots of a list that no feature fills by design, each with the reason, so that the check of unfilled slots can
/// tell them from a slot that a feature forgot.
class SlotsLeftEmpty : public SlotOrder {
public:
    struct Reason {
        std::string_view slot;
        std::string_view why;
    };
    SlotsLeftEmpty(const SlotNames& list, std::initializer_list<Reason> reasons);
    /// Several for one reason.
    SlotsLeftEmpty(const SlotNames& list, std::string_view why, std::initializer_list<std::string_view> slots);
    ~SlotsLeftEmpty();
    SlotsLeftEmpty(const SlotsLeftEmpty&) = delete;
    SlotsLeftEmpty& operator=(const SlotsLeftEmpty&) = delete;

    bool contains(std::string_view slot) const;

private:
    std::vector<Reason> m_reasons;
};

/// A list of one slot, for a single call upward.
template <class Signature>
class Slot {
public:
    explicit Slot(std::string_view name) : m_name(name), m_list(name, {name}) { }

    template <class... Args>
    void Fill(Args&&... args)
    {
        m_list.Fill(m_name, std::forward<Args>(args)...);
    }

    bool isFilled() const { return m_list.begin() != m_list.end(); }

    /// While empty it answers its result type's default.
    template <class... Args>
    auto operator()(Args&&... args)
    {
        return m_list.Call(m_name, std::forward<Args>(args)...);
    }

private:
    std::string_view m_name;
    SlotList<Signature> m_list;
};

} // namespace rummage
