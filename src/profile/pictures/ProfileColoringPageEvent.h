// The colouring page: the colours bought, and the fills to replay when the page opens.
#pragma once

#include "engine/core/Math.h"
#include "engine/values/DateTime.h"
#include "profile/Balance.h"
#include "profile/ProfileEntry.h"

#include <string>
#include <vector>

namespace rummage {

/// One fill.
struct PixelsWithColor {
    glm::ivec2 pixel{};
    int colorId = 0;
    int fillAreaId = 0;

    void List(Fields& fields);
};

/// Dates are server universal time.
class ProfileColoringPageEvent final : public ProfileEntry {
public:
    int currentEventId = 0; ///< Chooses the event's look, from 0.
    Balance currency;       ///< Paint buckets.
    DateTime startTime;
    DateTime endTime;
    bool isEventRunning = false;
    bool showedStartPopup = false;
    bool showedTutorialOverlay = false;
    bool showedTutorialHand = false;
    std::string analyticsID;
    std::string eventName;
    int currentTier = 0;
    int amountColorsBought = 0;
    std::vector<int> unlockedColorsId;
    std::vector<PixelsWithColor> savedOperations;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
