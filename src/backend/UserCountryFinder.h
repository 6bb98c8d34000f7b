// Finds the player's two-letter country code. It asks the game's web host once,
// and after that every finder answers from the stored preferences.
#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace rummage {

struct HttpResponse;

class UserCountryFinder : public Component {
public:
    /// The code is empty when the country is not known.
    using Callback = std::function<void(const std::string& countryCode)>;

    explicit UserCountryFinder(bool useDeviceLocaleWhenOffline = false);

    /// Answers once, on a later frame, unless this component has gone. False while a lookup is running.
    bool GetCountry(Callback callback);

    /// Forgets the stored answer.
    static void ResetCountry();
    /// In upper case.
    static std::string GetLocaleCountry();

private:
    enum class State { IDLE, DELAY, RETRIEVING };

    void Update() override;
    void BeginLookup();
    void EndLookup(const HttpResponse& response);
    void Answer();

    bool m_useDeviceLocaleWhenOffline;
    State m_state = State::IDLE;
    Callback m_callback;
};

} // namespace rummage
