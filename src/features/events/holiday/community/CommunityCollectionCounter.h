// The community items collected in the level in play, shown from the first one; collected items fly to its icon.
#pragma once

#include "features/events/challenges/EventItemCounter.h"

namespace rummage {

class CommunityCollectionCounter : public EventItemCounter {
private:
    std::vector<ItemType> itemTypes() const override { return {ItemType::COMMUNITY_COLLECTION_ITEM}; }
    int count() const override;
};

} // namespace rummage
