// The colouring page: the colours bought, and the fills to replay when the page opens.
#pragma once

#include "engine/core/Math.h"
#include "profile/Balance.h"
#include "profile/pictures/BucketEventEntry.h"

#include <vector>

namespace rummage {

/// One fill.
struct PixelsWithColor {
    glm::ivec2 pixel{};
    int colorId = 0;
    int fillAreaId = 0;

    void List(Fields& fields);
};

class ProfileColoringPageEvent final : public BucketEventEntry {
public:
    Balance currency; ///< Paint buckets.
    int currentTier = 0;
    int amountColorsBought = 0;
    std::vector<int> unlockedColorsId;
    std::vector<PixelsWithColor> savedOperations;

    using ProfileEntry::ResetEvent;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
