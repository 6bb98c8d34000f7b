/*
 * Leads the player through a first match and then shows a message about the goals. Game events
 * move the lesson on through the transitions set up in Init, and Step makes the moves that wait
 * for time or a fade. Both use SetState, which zeroes the timer. The items stay locked until the
 * hand first appears, and the level's timer stands still until the base class restarts it at the
 * end.
 */
#include "level/tutorials/TutorialBasicGameplay.h"

#include "base/SmoothDamp.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "level/Level.h"
#include "level/board/Board.h"
#include "level/items/Item.h"

#include <algorithm>

namespace rummage {
namespace {

constexpr float TEXT_BOX_FADE_DURATION = 0.175f;
constexpr float INITIAL_DELAY_DURATION = 1;
constexpr float GOALS_MESSAGE_PRE_DELAY_DURATION = 0.75f;
// A damped fade slows down as it nears 0, so an opacity below this counts as gone.
constexpr float INVISIBLE = 0.01f;

// Null when the level has no goals or when no item of the first goal is on the board.
Item* FindFirstGoalItem(const Level& level)
{
    const std::vector<GoalItem>& goals = level.goals().items();
    if (goals.empty())
        return nullptr;
    const std::vector<Item*> items = level.board().items();
    const auto found = std::ranges::find(items, goals.front().id, &Item::id);
    return found == items.end() ? nullptr : *found;
}

} // namespace

// The state is compared when the event is raised, not when it is subscribed, so an event that
// arrives in another state changes nothing.
template <class... Args>
void TutorialBasicGameplay::AddTransition(Event<Args...>& event, State from, State to)
{
    event.Subscribe(this, [this, from, to] {
        if (m_state == from)
            SetState(to);
    });
}

void TutorialBasicGameplay::Init()
{
    m_handAnimation = Bind("HandAnimation");
    m_textBoxTop = {Bind<CanvasGroup>("TextBoxTop"), FindInWindow("LocatorTopLeft")};
    m_textBoxBottom = {Bind<CanvasGroup>("TextBoxBottom"), FindInWindow("BottomBar")};
    m_item = FindFirstGoalItem(level());

    using enum State;
    AddTransition(Item::OnGrabbed, TAPPING_ANIMATION, USER_DRAGGING);
    AddTransition(Item::OnReleased, USER_DRAGGING, TAPPING_ANIMATION);
    // One raise cannot set off both OnAttaching rows: after either, the state is ITEM_ATTACHING,
    // which neither starts from.
    AddTransition(Item::OnAttaching, TAPPING_ANIMATION, ITEM_ATTACHING);
    AddTransition(Item::OnAttaching, USER_DRAGGING, ITEM_ATTACHING);
    AddTransition(Item::OnEjected, ITEM_ATTACHING, TAPPING_ANIMATION);
    AddTransition(Level::OnMatch, ITEM_ATTACHING, GOALS_MESSAGE_PRE_DELAY);
    AddTransition(Item::OnAttached, GOALS_MESSAGE, GOALS_MESSAGE_POST_DELAY);

    level().setTimerTicking(false);
    SetItemsInteractable(false);
    SetState(INITIAL_DELAY);
    RaiseOnStarted();
}

void TutorialBasicGameplay::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    m_handAnimation->setActive(state == State::TAPPING_ANIMATION);
    if (state != State::TAPPING_ANIMATION)
        return;
    SetItemsInteractable(true);
    // The lesson can begin again, after an undo or a revive, when its item has long been matched.
    const auto& items = level().board().items();
    // This also helps when Init found no goal item, since null is not in the list and the first
    // item is taken. An empty board leaves m_item as it was.
    if (!items.empty() && std::ranges::find(items, m_item.get()) == items.end())
        m_item = items.front();
}

void TutorialBasicGameplay::Step()
{
    using enum State;
    // The last branch waits for the top box, which fades once GOALS_MESSAGE is left. It returns at
    // once, so the view is not touched again after the tutorial has released it.
    if (m_state == INITIAL_DELAY && m_timer >= INITIAL_DELAY_DURATION)
        SetState(TAPPING_ANIMATION);
    else if (m_state == GOALS_MESSAGE_PRE_DELAY && m_timer >= GOALS_MESSAGE_PRE_DELAY_DURATION)
        SetState(GOALS_MESSAGE);
    else if (m_state == GOALS_MESSAGE_POST_DELAY && m_textBoxTop.group->opacity() < INVISIBLE)
        return End(true);

    // The range depends on the order in which the states are declared: a state put between these
    // two would show the bottom box as well.
    m_textBoxBottom.Update(m_state >= TAPPING_ANIMATION && m_state <= ITEM_ATTACHING);
    m_textBoxTop.Update(m_state == GOALS_MESSAGE);
    if (m_item)
        PointAt(*m_handAnimation, *m_item);
}

void TutorialBasicGameplay::TextBox::Update(bool isShown)
{
    // The velocity carries over from frame to frame, so a fade reversed midway turns smoothly
    // instead of jumping.
    group->setOpacity(
        SmoothDamp(group->opacity(), isShown ? 1.f : 0.f, velocity, TEXT_BOX_FADE_DURATION, Time::unscaledDeltaTime()));
    // Placed anew in each update to follow an anchor that moves. Without an anchor the box stays
    // where it is.
    if (anchor)
        group->object().setPosition(anchor->position());
}

} // namespace rummage
