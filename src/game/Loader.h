// Takes the game from launch to the splash screen, one state a frame at most, and then removes itself.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Component.h"
#include "game/MainScene.h"

namespace rummage {

class Loader : public Component, public Singleton<Loader> {
public:
    static inline Event<> OnStarted;
    /// Just before the splash screen is shown.
    static inline Event<> OnEnded;

    /// 0 to 1; it never falls.
    float progress() const;
    bool done() const { return m_state == DONE; }

private:
    enum State {
        INITIAL,
        LOADING_CONFIG,
        LOADING_PROFILE,
        LOADING_REMOTE_CONFIG_AND_MAIN_SCENE,
        INITIALIZING_MANAGERS,
        DONE,
    };

    void OnCreate() override;
    void Update() override;
    void SetState(State state);
    bool isStateFinished() const;
    float stateProgress() const;
    float stateTime() const;

    State m_state = INITIAL;
    double m_stateStart = 0;
    MainScene m_mainScene;
};

} // namespace rummage
