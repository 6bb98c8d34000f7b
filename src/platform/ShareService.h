// The device's share sheet. The desktop has none: its stand-in copies the message to the clipboard, writes a picture
// into the data folder's "services/shared/", and journals what would have been shared.
#pragma once

#include "engine/core/Callback.h"
#include "platform/Service.h"

#include <string>

namespace rummage {

struct Bitmap;

class ShareService : public Service<ShareService> {
public:
    enum class Outcome { SHARED, CANCELLED, COPIED };

    static std::unique_ptr<ShareService> MakeStandIn();

    /// Calls back once, when the player is back in the game.
    virtual void Share(const std::string& message, const std::string& title, Callback<Outcome> done) = 0;
    /// A picture made in the game, with its message, as the device's own picture file. Calls back as Share does.
    virtual void ShareImage(const std::string& message, const Bitmap& picture, Callback<Outcome> done) = 0;
};

} // namespace rummage
