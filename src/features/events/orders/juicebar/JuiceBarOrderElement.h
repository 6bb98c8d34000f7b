// The card of one order slot on the juice bar's screen: the fruits that it asks for, its coins, and, while its speed
// bonus runs, a gold look with a timer. It comes in, waits, loses its gold when the bonus runs out, and goes out once
// its order is blended, picking up the slot's next order as it comes in again.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "profile/events/ProfileJuiceBar.h"

#include <optional>

namespace rummage {

class Animator;
class Button;
class Countdown;

class JuiceBarOrderElement : public Component {
public:
    enum class State { IN, IDLE, EXPIRING, EXPIRED, OUT };

    /// `onChosen` gets the slot when the player takes a completable order.
    void Init(Callback<int> onChosen, int slot);
    /// Shows the slot's order as it is, without an entry.
    void InitOrder(int slot);
    void RefreshUI();
    /// Shows the speed bonus's time while it runs.
    void RefreshTimer();
    /// Its order has been blended: it goes out, and comes back with the slot's next.
    void ReplaceOrder();
    void SetState(State state);

    /// Shows the speed-bonus tooltip now if it waits, else as it next comes in.
    void TryShowSpeedBonusTooltip();
    void ShowSpeedBonusTooltip();
    void ShowSpeedBonusExpiredTooltip();
    void HideSpeedBonusTooltip();

    const OrderData* order() const;
    int slot() const { return m_slot; }
    State state() const { return m_state; }
    bool isOrderTutorial() const { return m_isOrderTutorial; }
    void setOrderTutorial(bool shown) { m_isOrderTutorial = shown; }
    bool isInteractable() const;
    void setInteractable(bool interactable);

    bool IsSpeedBonus() const;
    TimeSpan TimeRemaining() const;
    bool IsSpeedBonusExpired() const;

private:
    void Update() override;
    void ShowTooltip(std::string_view stringId);
    void OnAddClicked();

    Callback<int> m_onChosen;
    int m_slot = 0;
    State m_state = State::IDLE;
    float m_timer = 0;
    bool m_isCompleted = false;
    bool m_isOrderTutorial = false;
    bool m_isSpeedBonusTutorial = false;
    Ref<Animator> m_animator;
    Ref<Button> m_addButton;
    Ref<Countdown> m_countdown;
};

} // namespace rummage
