// The device's own keyboard, which types into a line of its own above the game. The desktop has none, so its stand-in
// opens one only where `Device::hasOnScreenKeyboard` says the device has it; tests and the driver then press its keys
// through `StandInKeyboard`.
#pragma once

#include "platform/Service.h"

#include <memory>
#include <string>
#include <string_view>

namespace rummage {

class OnScreenKeyboard : public Service<OnScreenKeyboard> {
public:
    enum class Status { VISIBLE, DONE, LOST_FOCUS, CANCELED };

    /// One opening of the keyboard. It stays VISIBLE until the player is done with it, taps away or cancels.
    class Session {
    public:
        virtual ~Session() = default;
        virtual Status status() const = 0;
        /// What the player has typed so far, in UTF-8.
        virtual const std::string& text() const = 0;
    };

    static std::unique_ptr<OnScreenKeyboard> MakeStandIn();

    /// Whether the device has one.
    virtual bool isSupported() const = 0;
    /// Opens it with `text` in its line, for words of any kind; null where the device has none.
    virtual std::shared_ptr<Session> Open(const std::string& text) = 0;
};

/// The keys of the stand-in's keyboard, while it is open.
namespace StandInKeyboard {

/// A session of the stand-in is VISIBLE.
bool isOpen();
/// Adds to the open session's line.
void Type(std::string_view text);
/// Ends the open session so.
void Finish(OnScreenKeyboard::Status status);

} // namespace StandInKeyboard

} // namespace rummage
