// Roles that the other components of an item's object can take.
#pragma once

#include "engine/values/Json.h"

namespace rummage {

/// Has a record of its own in the item's saved form.
class ISerializeble {
public:
    virtual std::string_view key() const = 0;
    virtual Json Serialize() const = 0;
    virtual void Deserialize(const Json& json) = 0;

protected:
    ~ISerializeble() = default;
};

/// Hides other items, as a mystery box does.
class ItemContents {
public:
    virtual int count() const = 0;

protected:
    ~ItemContents() = default;
};

} // namespace rummage
