// What the colouring page and the decoration expansion keep alike: paint buckets bought in levels, the event's window,
// its first-time help and its names for analytics.
#pragma once

#include "engine/values/DateTime.h"
#include "profile/ProfileEntry.h"

#include <string>

namespace rummage {

class Balance;

/// Dates are server universal time.
class BucketEventEntry : public ProfileEntry {
public:
    int currentEventId = 0; ///< Chooses the event's look, from 0. No reset touches it.
    DateTime startTime;
    DateTime endTime;
    bool isEventRunning = false;
    bool showedStartPopup = false;
    bool showedTutorialOverlay = false;
    bool showedTutorialHand = false;
    std::string analyticsID; ///< A date as "ddMMyyyy".
    std::string eventName;

protected:
    /// The shared members, in the order of the file, with the entry's own count of buckets in its place.
    void ListEvent(Fields& fields, Balance& currency);
};

} // namespace rummage
