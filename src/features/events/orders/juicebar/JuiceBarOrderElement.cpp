/*
 * Runs an order card as a small state machine over one slot. SetState does the work of entering a
 * state, and Update moves on when a clip's length has passed or the speed bonus runs out. The
 * order is looked up in the manager each time, so the card follows what the slot holds now,
 * including nothing. A tap only reports the slot through the callback; ReplaceOrder then sends the
 * card out, and the way back in picks up the next order. Init must come first, as it binds the
 * animator, button and countdown that the rest uses.
 */
#include "features/events/orders/juicebar/JuiceBarOrderElement.h"

#include "app/audio/HapticsManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "app/tweens/Tweener.h"
#include "base/Clock.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/values/Checked.h"
#include "features/events/common/Countdown.h"
#include "features/events/orders/juicebar/JuiceBarManager.h"

#include <fmt/core.h>

namespace rummage {
namespace {

// Update also asks the animator for the lengths of these clips to know when a state ends.
constexpr std::string_view IN_CLIP = "JuiceBarMissionCardIn";
constexpr std::string_view EXPIRING_CLIP = "JuiceBarMissionCardTransition";
constexpr std::string_view OUT_CLIP = "JuiceBarMissionCardOut";

JuiceBarManager& juiceBar()
{
    return JuiceBarManager::instance();
}

// Zero when the order does not ask for that kind, which makes InitOrder hide its row.
int AmountOf(const OrderData& order, JuiceBarFruit kind)
{
    const auto found = std::ranges::find(order.properties.items, kind, &FruitAmount::type);
    return found != order.properties.items.end() ? found->amount : 0;
}

} // namespace

void JuiceBarOrderElement::Init(Callback<int> onChosen, int slot)
{
    m_onChosen = std::move(onChosen);
    m_animator = Bind<Animator>("MissionCard");
    m_addButton = Bind<Button>("AddButton");
    m_addButton->OnClick.Subscribe(this, &JuiceBarOrderElement::OnAddClicked);
    m_countdown = Bind<Countdown>("TimerContainer/TimerText");
    // IsSpeedBonus comes first because it is false for an empty slot, which keeps the later uses
    // of the order from a null pointer. A tutorial bonus counts down even while the clock is not
    // ready.
    m_countdown->Follow([this]() -> std::optional<TimeSpan> {
        const OrderData* shown = order();
        if (!IsSpeedBonus() || (!Clock::isReady() && !shown->isSpeedBonusTutorial()))
            return std::nullopt;
        return shown->speedBonusEndTime - Clock::utcNow();
    });
    InitOrder(slot);
    SetState(State::IDLE);
}

// Null for an empty slot. Fetch it anew rather than keeping it, since completing or dealing an
// order changes what the slot holds.
const OrderData* JuiceBarOrderElement::order() const
{
    return juiceBar().GetOrder(m_slot);
}

void JuiceBarOrderElement::InitOrder(int slot)
{
    m_slot = slot;
    Bind("AddButton")->setActive(false);
    Bind("CompleteIcon")->setActive(false);
    m_isCompleted = false;
    m_isOrderTutorial = false;
    const OrderData* shown = order();
    Bind("MissionCard")->setActive(shown != nullptr);
    if (!shown)
        return;
    Bind<Text>("RewardIcon/AmountText")->setText(std::to_string(shown->properties.reward));
    for (const JuiceBarFruit kind : JuiceBarManager::KINDS) {
        // The object's name ends in the kind's enum value, so renumbering the enum would break
        // this lookup.
        Object& objective = *Bind(fmt::format("ObjectivesContainer/Objective0{}", static_cast<int>(kind)));
        const int amount = AmountOf(*shown, kind);
        objective.setActive(amount > 0);
        if (const VisualItemProperties* fruit = juiceBar().fruit(kind); fruit && amount > 0) {
            objective.Find("Icon")->Get<Image>()->setPicture(fruit->screenIconPath);
            objective.Find("AmountText")->Get<Text>()->setText(std::to_string(amount));
        }
    }
}

void JuiceBarOrderElement::RefreshUI()
{
    const OrderData* shown = order();
    // A completed order may already have left its slot, so the completed mark keeps the card in
    // view for its way out.
    Bind("MissionCard")->setActive(shown != nullptr || m_isCompleted);
    if (!shown)
        return;
    const bool canComplete = JuiceBarManager::CanCompleteOrder(*shown);
    Bind("AddButtonDisabled")->setActive(!canComplete && !m_isCompleted);
    Bind("AddButton")->setActive(canComplete && !m_isCompleted);
    Bind("CompleteIcon")->setActive(m_isCompleted);
    Bind("TutorialContainer")->setActive(m_isOrderTutorial);
    // An expired bonus stays gold until its expiry has been played, so that the clip has a gold
    // look to start from. Once the order is marked as shown, the card is plain.
    const bool isGold = IsSpeedBonus() && (!IsSpeedBonusExpired() || !shown->isExpiredAnimationShown);
    Bind("BackgroundMultiplier")->setActive(isGold);
    Bind("TimerContainer")->setActive(isGold);
    Bind("MultiplierIcon")->setActive(isGold);
    Bind("BackgroundRegular")->setActive(!isGold);
    RefreshTimer();
}

void JuiceBarOrderElement::RefreshTimer()
{
    // An expired bonus plays its way out with no time on it.
    m_countdown->object().setActive(IsSpeedBonus() && !IsSpeedBonusExpired());
}

// DateTime::MIN stands for no bonus. This stays true after the bonus has run out;
// IsSpeedBonusExpired tells the two apart.
bool JuiceBarOrderElement::IsSpeedBonus() const
{
    const OrderData* shown = order();
    return shown && shown->speedBonusEndTime != DateTime::MIN;
}

// Never negative: a bonus that ended five seconds ago gives zero. Zero also comes back for an
// empty slot or a clock that is not ready, so zero alone does not mean expired.
TimeSpan JuiceBarOrderElement::TimeRemaining() const
{
    const OrderData* shown = order();
    if (!shown || (!Clock::isReady() && !shown->isSpeedBonusTutorial()))
        return TimeSpan::ZERO;
    return std::max(shown->speedBonusEndTime - Clock::utcNow(), TimeSpan::ZERO);
}

bool JuiceBarOrderElement::IsSpeedBonusExpired() const
{
    const OrderData* shown = order();
    // The clock test keeps a bonus from counting as expired merely because TimeRemaining gives
    // zero without a clock.
    return IsSpeedBonus() && (Clock::isReady() || shown->isSpeedBonusTutorial()) && TimeRemaining() <= TimeSpan::ZERO;
}

bool JuiceBarOrderElement::isInteractable() const
{
    return m_addButton->isComponentEnabled();
}

void JuiceBarOrderElement::setInteractable(bool interactable)
{
    m_addButton->setComponentEnabled(interactable);
}

void JuiceBarOrderElement::ReplaceOrder()
{
    // Holds until InitOrder clears it on the way back in; until then RefreshUI keeps the add
    // button hidden.
    m_isCompleted = true;
    Bind("AddButton")->setActive(false);
    SetState(State::OUT);
}

void JuiceBarOrderElement::SetState(State state)
{
    m_state = state;
    // Each state times its clip from zero, so entering a state again also restarts its wait.
    m_timer = 0;
    switch (state) {
    case State::IN:
        InitOrder(m_slot);
        RefreshUI();
        // With an empty slot the card stays hidden in this state and plays nothing; Update does
        // not leave it without an order.
        if (!order())
            return;
        m_animator->Play(IN_CLIP);
        // A tooltip asked for while the card was not idle is shown here.
        if (m_isSpeedBonusTutorial)
            ShowSpeedBonusTooltip();
        SoundEffectManager::Play(IsSpeedBonus() ? "juiceBarGoldMissionCardIn" : "juiceBarMissionCardIn");
        break;
    case State::IDLE:
    case State::EXPIRED:
        RefreshUI();
        m_animator->Stop();
        break;
    case State::EXPIRING:
        RefreshTimer();
        ShowSpeedBonusExpiredTooltip();
        // The plain background goes on while the gold parts are still active, as RefreshUI is not
        // called until the clip is over.
        Bind("BackgroundRegular")->setActive(true);
        m_animator->Play(EXPIRING_CLIP);
        SoundEffectManager::Play("juiceBarGoldMissionExpire");
        // The mark is kept on the order in the profile, not on the card, so a card built again for
        // this order goes from IDLE straight to EXPIRED.
        if (std::optional<OrderData>* saved = TryAt(JuiceBarManager::entry().currentOrders, m_slot); saved && *saved)
            (*saved)->isExpiredAnimationShown = true;
        break;
    case State::OUT:
        Bind("CompleteIcon")->setActive(true);
        m_animator->Play(OUT_CLIP);
        SoundEffectManager::Play("juiceBarMissionCardOut");
        break;
    }
}

void JuiceBarOrderElement::Update()
{
    // Unscaled time keeps the cards moving when the game's time scale is changed.
    m_timer += Time::unscaledDeltaTime();
    switch (m_state) {
    case State::IN:
        if (order() && m_timer >= m_animator->LengthOf(IN_CLIP))
            SetState(IsSpeedBonusExpired() ? State::EXPIRED : State::IDLE);
        break;
    case State::IDLE:
        // An expired bonus implies an order in the slot, so order() is not null here.
        if (IsSpeedBonusExpired())
            SetState(order()->isExpiredAnimationShown ? State::EXPIRED : State::EXPIRING);
        else if (IsSpeedBonus())
            RefreshTimer();
        break;
    case State::EXPIRING:
        RefreshTimer();
        if (m_timer >= m_animator->LengthOf(EXPIRING_CLIP))
            SetState(State::EXPIRED);
        break;
    case State::OUT:
        // The next order is read only now, so the slot should be dealt before the out clip ends.
        if (m_timer >= m_animator->LengthOf(OUT_CLIP))
            SetState(State::IN);
        break;
    case State::EXPIRED: break;
    }
}

void JuiceBarOrderElement::OnAddClicked()
{
    if (!order() || !isInteractable())
        return;
    HapticsManager::Play(EHapticType::SELECTION);
    m_onChosen(m_slot);
}

// The request is remembered first; ShowSpeedBonusTooltip clears it, so it is shown once per
// request.
void JuiceBarOrderElement::TryShowSpeedBonusTooltip()
{
    m_isSpeedBonusTutorial = true;
    if (m_state == State::IDLE)
        ShowSpeedBonusTooltip();
}

void JuiceBarOrderElement::ShowSpeedBonusTooltip()
{
    ShowTooltip("juiceBarSpeedBonusTooltip");
    m_isSpeedBonusTutorial = false;
}

void JuiceBarOrderElement::ShowSpeedBonusExpiredTooltip()
{
    ShowTooltip("juiceBarExpiredSpeedBonusTooltip");
}

void JuiceBarOrderElement::ShowTooltip(std::string_view stringId)
{
    Object& tooltip = *Bind("Tooltip");
    // Every text under the tooltip gets the same string.
    for (Text* text : tooltip.GetAllInChildren<Text>())
        text->setText(StringManager::GetString(stringId));
    tooltip.setActive(true);
    if (Tweener* tween = tooltip.Get<Tweener>())
        tween->Play();
}

// Cuts short the tween's delay rather than switching the object off, so a tooltip without a
// Tweener is left as it is.
void JuiceBarOrderElement::HideSpeedBonusTooltip()
{
    if (Tweener* tween = Bind("Tooltip")->Get<Tweener>())
        tween->SkipDelay();
}

} // namespace rummage
