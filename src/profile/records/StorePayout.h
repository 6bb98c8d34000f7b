// One thing that a product of the store grants. The catalogue and the save file hold it in the same form.
#pragma once

#include <string>
#include <vector>

namespace rummage {

class Fields;
class Json;

enum class StorePayoutType { OTHER, CURRENCY, ITEM, RESOURCE };

struct StorePayout {
    StorePayoutType type = StorePayoutType::OTHER;
    std::string subType; ///< What is granted: "coins", "removeAds", "magnet"...
    double quantity = 0; ///< A count, or minutes for a timed grant.
    std::string data;    ///< JSON text, or empty.

    /// Throws a JsonError for what is neither an object nor null.
    static StorePayout Deserialize(const Json& json);
    /// Each element of a JSON array, in order; none for anything else.
    static std::vector<StorePayout> DeserializeList(const Json& list);
    Json Serialize() const;

    bool operator==(const StorePayout&) const = default;
    void List(Fields& fields);
};

} // namespace rummage
