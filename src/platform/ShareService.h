// The device's share sheet. The desktop has none: its stand-in copies the message to the clipboard, and writes what
// would have been shared to a journal in the data folder.
#pragma once

#include "engine/core/Callback.h"
#include "platform/Service.h"

#include <string>

namespace rummage {

class ShareService : public Service<ShareService> {
public:
    enum class Outcome { SHARED, CANCELLED, COPIED };

    static std::unique_ptr<ShareService> MakeStandIn();

    /// Calls back once, when the player is back in the game.
    virtual void Share(const std::string& message, const std::string& title, Callback<Outcome> done) = 0;
    /// Shares one of the game's pictures, by its name, with a message. Calls back as Share does.
    virtual void ShareImage(const std::string& message, const std::string& picture, Callback<Outcome> done) = 0;
};

} // namespace rummage
