// The states of an animator with their keyframes and events, as read from Clips/NAME.xml (see docs/Templates.md).
// A set is loaded once and shared by every animator that names it.
#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rummage {

/// One property of one object over time.
struct Track {
    enum class Channel { MOVE, SCALE, ROTATE, OPACITY, COLOR, FILL, ACTIVE };

    struct Key {
        float time;
        Vec4 value;
        Ease ease; ///< The curve that leads to this key.
    };

    std::string path; ///< From the animator's object; empty is that object.
    Channel channel;
    std::vector<Key> keys; ///< At least one, in order of time.

    Vec4 ValueAt(float time) const;
};

struct ClipEvent {
    float time;
    std::variant<std::monostate, int, std::string> value;
};

/// One state of an animator.
struct Clip {
    std::string state;
    std::string name; ///< A second name that its length can be asked by.
    float length = 0; ///< Seconds.
    bool loops = false;
    bool startsAtRandom = false; ///< The first time only, so that neighbours do not sway in step.
    bool destroysObject = false; ///< When it has played through.
    std::string next;            ///< The state that follows its end; with none, its last frame holds.
    std::vector<Track> tracks;
    std::vector<ClipEvent> events; ///< In order of time.
};

struct ClipSet {
    struct Transition {
        std::string trigger;
        std::string from; ///< Empty is any state.
        std::string to;
    };

    std::vector<Clip> clips;
    std::vector<Transition> transitions;
    std::string defaultState;

    /// The set in Clips/`name`.xml, valid for this run. A missing or broken file logs an error and gives what it can.
    static const ClipSet& Load(std::string_view name);

    const Clip* FindState(std::string_view state) const;
};

} // namespace rummage
