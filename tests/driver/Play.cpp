// The driver's way into a level. Like the way home, it knows windows only by the names of their buttons.
#include "app/windows/transitions/Fader.h"
#include "level/Level.h"
#include "tests/driver/Driver.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

/// Of the buttons within reach, the first in this list is tapped.
constexpr std::string_view WAYS_IN[] = {"PlayButton", "ButtonPlay", "TryAgainButton", "ButtonAccept", "AcceptButton",
    "ContinueButton", "ClaimButton", "OkButton", "CloseButton"};
constexpr float SECONDS_BETWEEN_TAPS = 0.25f;

} // namespace

void Driver::Play()
{
    const auto isOn = [this] {
        const Level* level = Level::current();
        return top() == "game" && !Fader::instance().isActive() && level->state() == Level::State::GAME_ON
            && !level->paused();
    };

    WaitFor("the game to load", [this] { return !top().empty(); });
    for (float waited = 0; !isOn(); waited += SECONDS_BETWEEN_TAPS) {
        if (waited > PATIENCE)
            throw DriverError(fmt::format("found no way into the level; \"{}\" is on top", top()));
        const auto button = std::ranges::find_if(WAYS_IN, [this](std::string_view name) { return CanTap(name); });
        if (button != std::end(WAYS_IN) && !Fader::instance().isActive())
            Tap(*button);
        for (float left = SECONDS_BETWEEN_TAPS; left > 0 && !isOn(); left -= FRAME)
            Step();
    }
}

} // namespace rummage
