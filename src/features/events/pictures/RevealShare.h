// How the reveal events' screens share a picture of themselves: they put their panels away and show a watermark, wait
// a moment, share the picture with a line of text and the event's link, and keep the busy overlay up for a while,
// whatever the share sheet does, before the panels come back.
#pragma once

#include "engine/render/Bitmap.h"

#include <optional>
#include <string_view>

namespace rummage {

class Owner;

namespace RevealShare {

// Seconds
inline constexpr float START_DURATION = 0.1f;
inline constexpr float BEFORE_OVERLAY_DURATION = 0.2f;
inline constexpr float DURATION = 2;

/// Shares `picture`, if there is one, with the text `textId` whose {0} is the configured link `linkKey`, without its
/// no-break marks.
void Share(const std::optional<Bitmap>& picture, std::string_view textId, std::string_view linkKey, const Owner& owner);

/// The busy overlay over a share.
class BusyWait {
public:
    /// With the seconds since the picture was shared: true once the share is over, with the overlay hidden again.
    bool Step(float timer);

private:
    bool m_isShowing = false;
};

} // namespace RevealShare
} // namespace rummage
