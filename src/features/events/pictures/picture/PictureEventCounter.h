// The picture's items collected in the level in play, under the picture's own item. It waits for the picture's file.
#pragma once

#include "features/events/challenges/EventItemCounter.h"

namespace rummage {

class PictureEventCounter : public EventItemCounter {
private:
    std::vector<ItemType> itemTypes() const override { return {ItemType::PICTURE_ITEMS}; }
    int count() const override;
    bool isRunning() const override;
    std::string picture() const override;
};

} // namespace rummage
