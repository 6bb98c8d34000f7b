// Lets a template name the manager that a component serves, by the manager's class: <EventStartedPopup
// manager="WinStreakManager">. One class then serves every feature, and a window that differs only in whose it is
// stays data.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/templates/Properties.h"

#include <string>
#include <string_view>

namespace rummage {

/// The manager of that class in the scene; null when there is none.
Component* FindManager(std::string_view className);

/// The manager that `attribute` names, as a T. A missing attribute, or a name that is no manager of that kind, is a
/// logged error naming the template's line, and leaves it empty.
template <class T>
Ref<T> ReadManager(Properties& properties, std::string_view attribute = "manager")
{
    std::string name;
    if (!properties.Read(attribute, name)) {
        properties.Fail(attribute, "is needed, naming a manager");
        return nullptr;
    }
    T* manager = dynamic_cast<T*>(FindManager(name));
    if (!manager)
        properties.Fail(attribute, "names no manager of this kind");
    return manager;
}

} // namespace rummage
