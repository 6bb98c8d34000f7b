// The pill that shows the lives, their timer and the lives bank. In a template, <LivesCounter/>: a button, 330 × 84,
// whose heart ("Icon") juts 44 to the left.
#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/Component.h"

namespace rummage {

class Text;

class LivesCounter : public Component {
public:
    /// Whether it follows the profile. It is off while hearts are on their way to it.
    bool autoUpdate() const { return m_autoUpdate; }
    void setAutoUpdate(bool autoUpdate);
    void Refresh();

    /// Bumps, silently.
    void PlayFeedback();
    /// Bumps, with the sound of a heart landing.
    void OnIncome();
    /// Where hearts land, on the canvas.
    Rect locationToFly() const;

private:
    void ReadProperties(Properties& properties) override;
    void OnCreate() override;
    void OnEnable() override { Update(); }
    void Update() override;

    bool m_autoUpdate = true;
    Ref<Text> m_livesCounterText;
    Ref<Text> m_livesText;
    Ref<Object> m_unlimitedLivesSymbol;
    Ref<Object> m_livesButton;
    Ref<Object> m_plusButton;
    Ref<Object> m_amountContainer;
    Ref<Text> m_amountText;
};

} // namespace rummage
