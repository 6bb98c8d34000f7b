/*
 * Keeps a list of windows by id and a stack of the ids in use. Load fills the list from JSON and
 * makes the windows marked for the start; GetOrCreate makes the others when they are first asked
 * for and returns the same window after that. Push, Pop and Remove work on the ids, and OnLeft
 * then destroys a window whose entry asks for it. Showing and hiding are left to the caller.
 */
#include "app/windows/WindowStack.h"

#include "base/JSONUtils.h"
#include "base/Utils.h"
#include "engine/core/Log.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace rummage {
namespace {

/// Modes tied to a level's loading wait for the first showing, as "onShow" does; any other text means at start.
bool IsCreatedOnInit(const std::string& mode)
{
    static constexpr std::string_view LATER[] = {"show", "levelstarted", "levelloaded", "levelunloaded", "levelended"};
    const std::string text = Utils::NormalizedString(mode);
    // The prefix is optional: "onshow" is cut to "show", which is in LATER, so that window waits.
    return std::ranges::find(LATER, text.starts_with("on") ? text.substr(2) : text) == std::end(LATER);
}

bool IsDestroyedOnHide(const std::string& mode)
{
    const std::string text = Utils::NormalizedString(mode);
    return text == "hide" || text == "onhide";
}

} // namespace

void WindowStack::Load(std::string_view path, std::string_view member, Object& container, Prepare prepare)
{
    m_container = container;
    m_prepare = prepare;
    const Json list = JSONUtils::LoadResource(path);
    for (const auto& [name, entry] : list[member].members()) {
        m_entries.push_back({name, entry["prefab"].asString(), IsCreatedOnInit(entry["create"].asString()),
            IsDestroyedOnHide(entry["destroy"].asString())});
    }
    // Windows are made only when the list is complete, so that setup code asking for another
    // window finds it listed, whatever the order in the JSON.
    for (const Entry& entry : m_entries) {
        if (entry.isCreatedOnInit)
            GetOrCreate(entry.name);
    }
}

std::vector<std::string> WindowStack::listedNames() const
{
    std::vector<std::string> names;
    std::ranges::transform(m_entries, std::back_inserter(names), &Entry::name);
    return names;
}

Window* WindowStack::Get(std::string_view name) const
{
    const auto entry = std::ranges::find(m_entries, name, &Entry::name);
    return entry == m_entries.end() ? nullptr : entry->window.get();
}

Window* WindowStack::GetOrCreate(std::string_view name)
{
    const auto entry = std::ranges::find(m_entries, name, &Entry::name);
    if (entry == m_entries.end()) {
        Log::Warning("[WindowStack] No window is listed as \"{}\"", name);
        return nullptr;
    }
    if (entry->window)
        return entry->window.get();

    const Ref<Object> object = Templates::Instantiate(entry->prefab, *m_container);
    if (!object)
        return nullptr;
    object->setName(entry->name);
    object->GetOrAdd<RectTransform>();
    // An exception here costs only this window: it is logged, the object is destroyed below, and
    // the next request tries again. The entry is filled only when m_prepare returns, so Get
    // answers null for this id during setup.
    try {
        entry->window = m_prepare(*object);
        if (!entry->window)
            Log::Error("[WindowStack] The root of {} is not the right kind of window", entry->prefab);
    } catch (const std::exception& failure) {
        Log::Error("[WindowStack] Setting up \"{}\" failed: {}", name, failure.what());
    }
    if (!entry->window)
        object->Destroy();
    return entry->window.get();
}

void WindowStack::Push(std::string_view name, bool resetNavigation, bool isUnique)
{
    // A copy, since the name may view a string inside the stack that is about to change.
    std::string pushed(name);
    // The windows that a reset leaves behind are left as by going back from them.
    for (const std::string& left : resetNavigation ? std::exchange(m_stack, {}) : std::vector<std::string>{}) {
        // The pushed id is spared, so a reset to an open window keeps it: with A and B on the
        // stack, pushing B lets go of A alone and leaves just B. Ids on the stack must be listed,
        // because the entry found is used directly.
        if (left != pushed)
            OnLeft(*std::ranges::find(m_entries, left, &Entry::name));
    }
    if (isUnique)
        std::erase(m_stack, pushed);
    m_stack.push_back(std::move(pushed));
}

void WindowStack::Pop()
{
    if (m_stack.empty())
        return;
    // Looked up before pop_back, which destroys the string being searched for.
    Entry& entry = *std::ranges::find(m_entries, m_stack.back(), &Entry::name);
    m_stack.pop_back();
    OnLeft(entry);
}

void WindowStack::Remove(std::string_view name)
{
    const auto entry = std::ranges::find(m_entries, name, &Entry::name);
    // Erasing takes out every occurrence and returns how many there were, so OnLeft runs once for
    // an id on the stack and not at all for one that is absent.
    if (entry != m_entries.end() && std::erase(m_stack, name) > 0)
        OnLeft(*entry);
}

void WindowStack::OnLeft(Entry& entry)
{
    // The entry is emptied before the object is destroyed, so a later GetOrCreate makes a new
    // window, and a second occurrence of the id leaving the stack finds nothing to destroy.
    if (entry.isDestroyedOnHide && entry.window)
        std::exchange(entry.window, nullptr)->object().Destroy();
}

} // namespace rummage
