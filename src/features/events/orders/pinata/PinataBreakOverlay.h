// The scene in which the chosen pinata is hit. The candies of the break are decided before the first tap and cut into
// hits; each tap plays one, its candy flies to the counter, two of them crack the pinata, and the last breaks it and
// lets out the rest. A skip, where the event allows one, breaks it at once. When all has landed the overlay hands the
// candies counted back to the screen.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Coroutine.h"
#include "features/events/orders/pinata/PinataHits.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace rummage {

class Animator;
class SoundEffect;
class Text;

class PinataBreakOverlay : public Component {
public:
    enum class State { INITED, IN, IDLE, TAPPED, BROKEN, EXIT, SKIPPED };

    static constexpr float DELAY_TIME_AFTER_XL_HIT = 0.5f;
    static constexpr float COUNT_UP_DURATION = 0.5f;
    /// Seconds between two numbers of the count-up.
    static constexpr float COUNT_UP_STEP = 0.05f;

    /// (candies counted, pinata number).
    using ClosedCallback = std::function<void(int, int)>;

    void Init();
    /// Starts a break of pinata `pinataNum` that gives `rewardAmount` candies.
    void Show(int pinataNum, int rewardAmount, ClosedCallback onClosed);
    /// The skip's clip has reached the moment that the pinata bursts.
    void skipWalletTriggered();
    /// Pops up the tip with the link to the help article, which hides itself again.
    void ShowInfoTooltip();
    State state() const { return m_state; }
    int walletAmount() const { return m_walletAmount; }

private:
    void Update() override;
    void OnDisable() override;
    void OpenHelpLinkIfPressed();
    void SetState(State state);
    void OnTap();
    void PlayHit();
    void Crack();
    void LaunchCandy(std::string_view size);
    void OnCandyArrived();
    void CountUpTo(int amount);
    Coroutine CountUp(int from, int to);
    void EndCountUp();
    void PopTooltip(std::string_view path);
    void OnSkipClicked();
    void Skip();
    void StopIdleLoop();
    Animator& pinata() const;

    State m_state = State::INITED;
    float m_timer = 0;
    int m_activePinataNum = 1;
    int m_totalRewardAmount = 0;
    PinataHits m_hits;
    int m_currentHitIndex = 0;
    int m_cracksAmountFilled = 0;
    int m_walletAmount = 0;
    std::deque<int> m_walletAmountToRegister;
    std::vector<Ref<Animator>> m_activeCandyAnimator;
    bool m_lastHitWasXL = false;
    float m_sinceXL = 0;
    std::string m_lastTapAnimName;
    ClosedCallback m_onClosed;
    Ref<Text> m_walletText;
    Ref<SoundEffect> m_idleLoop;
    Ref<Routine> m_countUp;
};

} // namespace rummage
