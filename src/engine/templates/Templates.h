// Makes objects from the XML files in Templates/ and Pieces/. docs/Templates.md describes the format.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class Templates {
public:
    static bool Exists(std::string_view name);

    /// Makes "Templates/<name>.xml" the last child of `parent`. Empty, with an error logged, if it is missing or
    /// broken.
    static Ref<Object> Instantiate(std::string_view name, Object& parent);

    /// The same, answering the T on its root.
    template <class T>
    static Ref<T> Instantiate(std::string_view name, Object& parent)
    {
        const Ref<Object> object = Instantiate(name, parent);
        T* component = object ? object->Get<T>() : nullptr;
        if (object && !component)
            Discard(*object, name, typeid(T));
        return component;
    }

    static Object& Instantiate(const TemplateNode& node, Object& parent);

private:
    static Object& Build(const TemplateNode& node, Object& parent);
    static void AttachComponents(const TemplateNode& node, Object& object);
    static void Create(Object& object);
    static void Discard(Object& object, std::string_view name, const std::type_info& missing);
};

} // namespace rummage
