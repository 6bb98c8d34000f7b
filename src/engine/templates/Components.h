// The component classes that templates may name. A module registers its own when it is installed.
#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"

#include <initializer_list>

namespace rummage {

class Components {
public:
    struct Kind {
        Component* (*make)();
        bool (*isOn)(const Object&);
    };

    /// Lets templates name each class, by its own name.
    template <class... T>
    static void Register()
    {
        (Add(TypeName(typeid(T)), KindOf<T>()), ...);
    }

    /// Any element with one of these attributes gets a T without naming it.
    template <class T>
    static void Imply(std::initializer_list<std::string_view> attributes)
    {
        for (std::string_view attribute : attributes)
            AddImplied(attribute, KindOf<T>());
    }

    static const Kind* Named(std::string_view name);
    static const Kind* ImpliedBy(std::string_view attribute);

private:
    template <class T>
    static Kind KindOf()
    {
        return {[]() -> Component* { return new T; }, [](const Object& object) { return object.Get<T>() != nullptr; }};
    }

    static void Add(std::string name, Kind kind);
    static void AddImplied(std::string_view attribute, Kind kind);
};

} // namespace rummage
