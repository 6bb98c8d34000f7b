// The editor screen's complexity button: posts the level to the complexity service and shows the designer score that
// comes back, 1 to 9, until the level is validated again. Any failure shows "-".
#pragma once

#include "engine/scene/Component.h"
#include "level/data/LevelProperties.h"
#include "profile/core/ProfileProgress.h"

namespace rummage {

class TextGraphic;

class LevelEditorComplexityButton : public Component {
public:
    enum class State { NONE, CONNECTING, IDLE };

    static constexpr float TIMEOUT = 30;

    /// For a run, in place of the build's settings.
    static void UseService(std::string url, std::string key);

    /// Back to "-".
    void Reset() { SetState(State::NONE); }
    /// Sends the level; a request under way is dropped. The difficulty is not sent.
    void Check(const std::optional<LevelProperties>& level, LevelDifficulty difficulty);
    /// Takes the score of a reply; false when it holds none.
    bool ParseResponse(const std::string& data);

    State state() const { return m_state; }
    int complexity() const { return m_complexity; }

private:
    void OnCreate() override;
    void Update() override;
    void SetState(State state);
    void SendRequest(const LevelProperties& level);

    State m_state = State::NONE;
    float m_timer = 0;
    Tracked m_request;
    /// The reply, once it has come: whether it succeeded, and its text.
    std::optional<std::pair<bool, std::string>> m_reply;
    Ref<TextGraphic> m_text;
    Ref<Object> m_spinner;
    int m_complexity = 1;
};

} // namespace rummage
