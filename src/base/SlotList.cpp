/*
 * Keeps registries of the living slot lists, orders and sets of slots left empty, which
 * constructors join and destructors leave, and runs checks across them. CheckAll looks only at
 * names, while Unfilled also asks each list what is filled in the current run. A SlotsLeftEmpty is
 * registered twice, as an order and as itself, so both checks see it.
 */
#include "base/SlotList.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <iterator>

namespace rummage {
namespace {

// Every list and order is constructed before main or by a test, and none changes what it holds, so these are no
// state of a run and outlive PerRun's resets.
std::vector<const SlotNames*>& Lists()
{
    // Built on first use, so lists in different files can register whatever order their globals
    // are constructed in. It is complete before the first list's constructor ends, so it is
    // destroyed after that list and the destructor can still use it.
    static std::vector<const SlotNames*> lists;
    return lists;
}

std::vector<const SlotOrder*>& Orders()
{
    static std::vector<const SlotOrder*> orders;
    return orders;
}

std::vector<const SlotsLeftEmpty*>& LeftEmpty()
{
    static std::vector<const SlotsLeftEmpty*> leftEmpty;
    return leftEmpty;
}

bool CheckDoubles(std::string_view listName, std::vector<std::string_view> names)
{
    std::ranges::sort(names);
    bool isSound = true;
    // Sorting has put equal names side by side. The search resumes one name further on, so a slot
    // declared three times is logged twice.
    for (auto twice = std::ranges::adjacent_find(names); twice != names.end();
         twice = std::adjacent_find(twice + 1, names.end())) {
        Log::Error("[SlotList] {} declares the slot \"{}\" twice", listName, *twice);
        isSound = false;
    }
    return isSound;
}

} // namespace

SlotNames::SlotNames(std::string_view listName, std::initializer_list<std::string_view> order)
    : m_listName(listName), m_order(order)
{
    Lists().push_back(this);
}

SlotNames::~SlotNames()
{
    std::erase(Lists(), this);
}

bool SlotNames::CheckAll()
{
    bool isSound = true;
    // There is no early exit, so one run logs all the bad names.
    for (const SlotNames* list : Lists())
        isSound &= CheckDoubles(list->m_listName, list->m_order);
    for (const SlotOrder* order : Orders()) {
        for (const std::string_view name : order->Undeclared()) {
            Log::Error("[SlotList] {} names \"{}\", which {} does not declare", order->orderName(), name,
                order->list().listName());
            isSound = false;
        }
    }
    return isSound;
}

bool SlotNames::Declares(std::string_view slot) const
{
    return std::ranges::find(m_order, slot) != m_order.end();
}

std::optional<size_t> SlotNames::IndexOf(std::string_view slot) const
{
    const auto found = std::ranges::find(m_order, slot);
    // The index is also what SlotList::Fill sorts by. For a name declared twice, the first place
    // counts.
    if (found != m_order.end())
        return found - m_order.begin();
    Log::Error("[SlotList] {} has no slot \"{}\"", m_listName, slot);
    return std::nullopt;
}

SlotOrder::SlotOrder(const SlotNames& list, std::string_view orderName, std::initializer_list<std::string_view> names)
    : SlotOrder(list, orderName, std::vector<std::string_view>(names))
{
}

// Holds the list by reference and the names as views, so both must outlive the order. A misspelt
// name is accepted here and found only by CheckAll.
SlotOrder::SlotOrder(const SlotNames& list, std::string_view orderName, std::vector<std::string_view> names)
    : m_list(list), m_orderName(orderName), m_names(std::move(names))
{
    Orders().push_back(this);
}

SlotOrder::~SlotOrder()
{
    std::erase(Orders(), this);
}

std::vector<std::string_view> SlotOrder::Undeclared() const
{
    std::vector<std::string_view> undeclared;
    std::ranges::copy_if(m_names, std::back_inserter(undeclared), [this](auto name) { return !m_list.Declares(name); });
    return undeclared;
}

namespace {

// Works on the constructor's argument, because the base class needs the names before m_reasons
// exists.
std::vector<std::string_view> SlotsOf(std::initializer_list<SlotsLeftEmpty::Reason> reasons)
{
    std::vector<std::string_view> slots;
    for (const auto& reason : reasons)
        slots.push_back(reason.slot);
    return slots;
}

} // namespace

SlotsLeftEmpty::SlotsLeftEmpty(const SlotNames& list, std::initializer_list<Reason> reasons)
    : SlotOrder(list, "the slots left empty", SlotsOf(reasons)), m_reasons(reasons)
{
    // The base constructor has already joined Orders(), through which CheckAll checks these names;
    // this entry serves Unfilled.
    LeftEmpty().push_back(this);
}

SlotsLeftEmpty::SlotsLeftEmpty(
    const SlotNames& list, std::string_view why, std::initializer_list<std::string_view> slots)
    : SlotOrder(list, "the slots left empty", std::vector<std::string_view>(slots))
{
    for (const std::string_view slot : slots)
        m_reasons.push_back({slot, why});
    LeftEmpty().push_back(this);
}

SlotsLeftEmpty::~SlotsLeftEmpty()
{
    std::erase(LeftEmpty(), this);
}

bool SlotsLeftEmpty::contains(std::string_view slot) const
{
    return std::ranges::any_of(m_reasons, [slot](const Reason& reason) { return reason.slot == slot; });
}

std::vector<SlotNames::Place> SlotNames::Unfilled()
{
    std::vector<Place> unfilled;
    for (const SlotNames* list : Lists()) {
        for (size_t i = 0; i < list->m_order.size(); ++i) {
            const std::string_view slot = list->m_order[i];
            const bool isLeftEmpty = std::ranges::any_of(LeftEmpty(), [&](const SlotsLeftEmpty* leftEmpty) {
                // Compares the list's address as well as the name, since two lists may each have a
                // slot of the same name.
                return &leftEmpty->list() == list && leftEmpty->contains(slot);
            });
            if (!list->IsFilledAt(i) && !isLeftEmpty)
                unfilled.push_back({list->m_listName, slot});
        }
    }
    return unfilled;
}

void SlotNames::ReportTaken(std::string_view slot) const
{
    // Fill returns after this call, so the value that came first stays.
    Log::Error("[SlotList] The slot \"{}\" of {} is filled twice", slot, m_listName);
}

} // namespace rummage
