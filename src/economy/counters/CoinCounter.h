// The pill that shows the coin balance and counts up as coins land. In a template, <CoinCounter/>: a button, 330 × 84,
// whose coin ("Icon") juts 44 to the left; plus="" leaves its plus out.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <utility>

namespace rummage {

class Text;

class CoinCounter : public Component {
public:
    enum class State { IDLE, INCREMENTING };

    /// Seconds.
    static constexpr float FEEDBACK_COINS_ANIMATION_TOTAL_TIME = 0.68f;

    /// Whether it follows the profile. It is off while coins are on their way to it.
    bool autoUpdate() const { return m_autoUpdate; }
    void setAutoUpdate(bool autoUpdate);
    void Refresh();
    void Set(int count);
    int displayedValue() const { return m_displayedValue; }

    /// Counts up from the number shown.
    void AnimateCounting(int countToAdd, Callback<> callback = {});
    void SetState(State state);
    /// Bumps as a coin lands, and throws its "CoinBarSpark" if asked to.
    void PlayFeedback(bool withSpark);

    /// Moves it under `parent` without moving it on the screen, or, for false, back to where it began.
    void BringToFront(bool value, Object* parent = nullptr);
    /// What a tap does: the custom action while there is one, else the main action.
    void SetMainActionCallback(Callback<> callback) { m_mainActionCallaback = std::move(callback); }
    void SetCustomActionCallback(Callback<> callback) { m_customActionCallback = std::move(callback); }

private:
    void ReadProperties(Properties& properties) override;
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void Update() override;
    void UpdateCounting();

    Ref<Text> m_text;
    bool m_autoUpdate = true;
    State m_state = State::IDLE;
    float m_timer = 0;
    int m_displayedValue = -1;
    int m_animationStartDisplayedValue = 0;
    int m_animationAmountToAdd = 0;
    Callback<> m_animationFinishCallback;
    Ref<Object> m_initialParent;
    int m_initialSiblingIndex = 0;
    Callback<> m_mainActionCallaback;
    Callback<> m_customActionCallback;
};

} // namespace rummage
