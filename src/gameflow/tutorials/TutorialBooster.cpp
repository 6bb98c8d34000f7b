/*
 * Leads the player through one use of a booster as a small state machine. Step goes from INITIAL
 * to a short delay, waits for input, then fades the overlay and ends the tutorial. Begin runs on
 * entering the delay: it lifts the button over the dimming and subscribes to the boosters' OnUsed
 * events. The fade starts from such an event or from the back key, not from the press itself.
 */
#include "gameflow/tutorials/TutorialBooster.h"

#include "base/Easing.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/pointer/Input.h"
#include "engine/values/Checked.h"
#include "engine/values/Random.h"
#include "gameflow/boosters/BoosterButton.h"
#include "gameflow/boosters/BoosterInfo.h"
#include "level/Level.h"
#include "level/board/Board.h"
#include "level/boosters/FreezeTime.h"
#include "level/boosters/Magnet.h"
#include "level/boosters/Shuffle.h"
#include "level/boosters/Undo.h"
#include "level/collector/Collector.h"
#include "level/items/Item.h"
#include "level/tutorials/TutorialInstructionsPanel.h"

namespace rummage {
namespace {

constexpr float OVERLAY_ALPHA = 0.75f;
constexpr float INITIAL_DELAY_DURATION = 0.1f;
constexpr float FADING_OUT_DURATION = 0.25f;

} // namespace

void TutorialBooster::ReadProperties(Properties& properties)
{
    properties.Read("button", m_buttonName);
}

void TutorialBooster::Init()
{
    m_button = FindInWindow(m_buttonName)->Get<BoosterButton>();
    m_overlay = Bind<CanvasGroup>("Overlay");
    m_handAnimation = Bind("HandAnimation");
    m_textBox = Bind<TutorialInstructionsPanel>("TextBox");
    m_overlay->setOpacity(OVERLAY_ALPHA);
    level().setTimerTicking(false);
}

void TutorialBooster::Begin()
{
    // With an empty tray there would be nothing to undo, and so no way on.
    if (m_button->type() == BoostType::UNDO && !PutJunkInCollector())
        return End(false);

    SetItemsInteractable(false);
    Lift(m_button->object());
    Lift(*m_handAnimation);
    m_handAnimation->setActive(true);
    Bind<Text>("Heading")->setText(m_button->booster().title());
    m_textBox->Show(m_button->booster().description());

    m_button->setFree(true);
    m_button->button().OnClick.Subscribe(this, &TutorialBooster::OnButtonClicked);
    // No other booster can be used meanwhile.
    Magnet::OnUsed.Subscribe(this, &TutorialBooster::OnBoosterUsed);
    for (Event<>* used : {&Undo::OnUsed, &FreezeTime::OnUsed, &Shuffle::OnUsed})
        used->Subscribe(this, &TutorialBooster::OnBoosterUsed);
    RaiseOnStarted();
}

bool TutorialBooster::PutJunkInCollector()
{
    std::vector<Item*> junk = level().board().items();
    // Leaves only normal items that are not among the goals, so nothing the level asks for goes
    // into the tray.
    std::erase_if(junk, [this](const Item* item) {
        return item->type() != ItemType::NORMAL || level().goals().Contains(item->id(), true);
    });
    if (junk.empty())
        return false;
    m_junk = junk[Random::shared().Range(0, Count(junk))];
    level().collector().Attach(*m_junk, true);
    // Over the dimming.
    m_junk->SetLayer(Layers::GAMEPLAY_OVERLAY);
    return true;
}

void TutorialBooster::SetState(State state)
{
    m_state = state;
    // Restarted with each state, so the durations in Step count from the entry into that state.
    m_timer = 0;
    if (state == State::INITIAL_DELAY) {
        Begin();
    } else if (state == State::FADING_OUT) {
        m_textBox->Hide();
        m_handAnimation->setActive(false);
    }
}

void TutorialBooster::Step()
{
    switch (m_state) {
    case State::INITIAL: SetState(State::INITIAL_DELAY); break;
    case State::INITIAL_DELAY:
        // Until these 0.1 seconds are over, OnButtonClicked ignores presses, since it asks for
        // WAITING_FOR_INPUT.
        if (m_timer >= INITIAL_DELAY_DURATION)
            SetState(State::WAITING_FOR_INPUT);
        break;
    case State::WAITING_FOR_INPUT:
        // The pause is checked first, so a back press made while the level is paused is not taken
        // from whoever else handles it.
        if (!level().paused() && Input::TakeBack())
            SetState(State::FADING_OUT);
        break;
    case State::FADING_OUT:
        // Falls from 0.75 to 0 within 0.25 seconds; the tutorial ends only after that.
        m_overlay->setOpacity(Easing::Apply(OVERLAY_ALPHA, 0.f, m_timer, FADING_OUT_DURATION, Easing::OUT_CUBIC));
        if (m_timer >= FADING_OUT_DURATION)
            End(true);
        break;
    }
    // Set again on each step, so the hand stays on the button if the button moves.
    m_handAnimation->setPosition(m_button->object().position());
}

void TutorialBooster::OnButtonClicked()
{
    if (!active() || m_state != State::WAITING_FOR_INPUT || level().state() != Level::State::GAME_ON)
        return;
    // The items are freed before the use, so the booster does not meet a locked board. The state
    // stays as it is until OnBoosterUsed hears that the booster was really used.
    SetItemsInteractable(true);
    m_button->Use(true);
}

void TutorialBooster::OnBoosterUsed()
{
    // The state check keeps a second event from starting the fade over.
    if (active() && m_state == State::WAITING_FOR_INPUT)
        SetState(State::FADING_OUT);
}

void TutorialBooster::Release()
{
    m_button->setFree(false);
    // The item is null unless the booster is an undo. Its layer is checked because it may have
    // changed since the item was lifted; only one still over the dimming goes to SELECTED.
    if (m_junk && m_junk->layer() == Layers::GAMEPLAY_OVERLAY)
        m_junk->SetLayer(Layers::SELECTED);
}

} // namespace rummage
