/*
 * Walks the tutorial through a short delay, a fade in, a wait for the player and a fade out that
 * ends it. Step acts on the current state, and SetState moves to the next one and restarts
 * m_timer, so each duration is measured from zero. Init looks up the element by the name that
 * ReadProperties stores, so the properties have to be read first.
 */
#include "gameflow/tutorials/TutorialPreGame.h"

#include "app/strings/StringManager.h"
#include "base/Easing.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/pointer/Input.h"
#include "gameflow/boosters/BoosterInfo.h"
#include "level/boosters/super/SuperBoosterManager.h"
#include "profile/core/ProfilePlayer.h"

namespace rummage {
namespace {

constexpr float INITIAL_DELAY = 0.15f;
constexpr float FADING_IN_DURATION = 0.35f;
constexpr float FADING_OUT_DURATION = 0.25f;

} // namespace

void TutorialPreGame::ReadProperties(Properties& properties)
{
    properties.Read("element", m_elementName);
    if (std::string key; properties.Read("boost", key))
        m_booster = BoosterInfo::Find(key);
}

void TutorialPreGame::Init()
{
    m_element = FindInWindow(m_elementName);
    m_container = Bind<CanvasGroup>("Container");
    m_message = Bind("Message");
    m_arrow = Bind("Arrow");
    // The selection at the start, which HasPlayerActed compares with. A booster that was already
    // selected ends the tutorial by being deselected.
    m_boostSelected = m_booster && m_booster->preGameBoost()->selected;
    Bind<Text>("Text")->setText(m_booster
            ? m_booster->description()
            : StringManager::FormatString("tutorialSuperBooster", SuperBoosterManager::instance().itemsToDestroy()));
    for (Button* button : m_message->GetAllInChildren<Button>()) {
        button->OnClick.Subscribe(this, [this] {
            // A press during the fade in is ignored, and a second one during the fade out cannot
            // restart m_timer and bring the opacity back to 1.
            if (m_state == State::WAITING_FOR_INPUT)
                SetState(State::FADING_OUT);
        });
    }
}

void TutorialPreGame::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    if (state == State::FADING_IN) {
        Lift(*m_element);
        Lift(*m_message);
        Lift(*m_arrow);
        // The super booster's element is only shown: a touch on it ends the tutorial like any other.
        if (!m_booster)
            Lift(*Bind("TouchBlocker"));
        // Listeners hear of the start only here, after the initial delay, when the pieces have
        // been lifted.
        RaiseOnStarted();
    }
}

void TutorialPreGame::Step()
{
    // Repeated in every state, so that the arrow and the message stay with an element that moves
    // during the tutorial.
    FollowElement();
    switch (m_state) {
    case State::INITIAL:
        if (m_timer > INITIAL_DELAY)
            SetState(State::FADING_IN);
        break;
    case State::FADING_IN:
        m_container->setOpacity(Easing::Apply(0.f, 1.f, m_timer, FADING_IN_DURATION, Easing::OUT_CUBIC));
        if (m_timer >= FADING_IN_DURATION)
            SetState(State::WAITING_FOR_INPUT);
        break;
    case State::WAITING_FOR_INPUT:
        if (Input::TakeBack() || HasPlayerActed())
            SetState(State::FADING_OUT);
        break;
    case State::FADING_OUT:
        m_container->setOpacity(Easing::Apply(1.f, 0.f, m_timer, FADING_OUT_DURATION, Easing::OUT_CUBIC));
        if (m_timer >= FADING_OUT_DURATION)
            End(true);
        break;
    }
}

bool TutorialPreGame::HasPlayerActed() const
{
    return m_booster ? m_booster->preGameBoost()->selected != m_boostSelected : Input::hasTouchBegun();
}

void TutorialPreGame::FollowElement()
{
    const Vec3 position = m_element->position();
    m_arrow->setPosition(position);
    // Only the height comes from the element. With the tutorial at x 0 and the element at (120,
    // 300), the message goes to (0, 300, 0).
    m_message->setPosition({object().position().x, position.y, 0});
}

} // namespace rummage
