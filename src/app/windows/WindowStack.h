// What the screen and popup managers share: the windows of a built-in list, made on demand, and a stack of their ids.
// A list entry is  "id": {"prefab": "<template>", "create": "onShow", "destroy": "onHide"}.
#pragma once

#include "app/windows/Window.h"

namespace rummage {

class WindowStack {
public:
    /// Windows read the other managers as they are set up, so theirs start last.
    static constexpr int INITIALIZATION_PRIORITY = 1000;

    /// Checks, sets up and hides a freshly made object; null if it is not a window of the right kind.
    using Prepare = Window* (*)(Object&);

    /// Reads the object `member` of every module's share of the list and makes the windows that are made at start.
    void Load(std::string_view path, std::string_view member, Object& container, Prepare prepare);

    std::vector<std::string> listedNames() const;
    /// The window if it has been made.
    Window* Get(std::string_view name) const;
    /// Null for an id that is not listed, and, with an error logged, for a broken template.
    Window* GetOrCreate(std::string_view name);

    /// Bottom first.
    const std::vector<std::string>& names() const { return m_stack; }
    std::string topName() const { return m_stack.empty() ? "" : m_stack.back(); }
    Window* top() const { return Get(topName()); }

    /// When `isUnique`, an id already on the stack moves to the top rather than standing there twice.
    void Push(std::string_view name, bool resetNavigation, bool isUnique = false);
    /// Destroys the window too if its list says "onHide".
    void Pop();
    /// Takes the id out from wherever it stands, as Pop does the top one.
    void Remove(std::string_view name);

private:
    struct Entry {
        std::string name;
        std::string prefab;
        bool isCreatedOnInit;
        bool isDestroyedOnHide;
        Ref<Window> window;
    };

    void OnLeft(Entry& entry);

    std::vector<Entry> m_entries;
    std::vector<std::string> m_stack;
    Ref<Object> m_container;
    Prepare m_prepare = nullptr;
};

} // namespace rummage
