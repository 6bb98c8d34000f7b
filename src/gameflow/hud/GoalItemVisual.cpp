/*
 * Drives one goal card as a small state machine. Load ties the card to a goal and hides it, and
 * Enter or Show brings it out. From then on a change of the goal moves it to feedback or
 * completion, while Update times those clips and picks what follows. m_remaining is the card's own
 * copy of the count, and both the counter and the choice of state rest on it.
 */
#include "gameflow/hud/GoalItemVisual.h"

#include "app/audio/SoundEffectManager.h"
#include "base/SmoothDamp.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "gameflow/hud/BadgeVariants.h"
#include "level/goals/GoalItem.h"
#include "level/items/ItemManager.h"

namespace rummage {
namespace {

constexpr float SNAPPING_DURATION = 0.05f;

// An unknown id is logged and yields an empty name, so Load still sets up the rest of the card.
std::string PortraitOf(const std::string& id)
{
    if (const ItemProperties* properties = ItemManager::instance().GetProperties(id))
        return properties->portrait;
    Log::Warning("[GoalItemVisual] The catalogue has no item \"{}\"", id);
    return {};
}

} // namespace

void GoalItemVisual::OnCreate()
{
    m_animator = object().Get<Animator>();
    m_canvasGroup = object().Get<CanvasGroup>();
    m_rectTransform = object().Get<RectTransform>();
    m_checkmark = Bind("CheckmarkIcon");
    GoalItem::OnChanged.Subscribe(this, &GoalItemVisual::OnGoalItemChanged);
}

void GoalItemVisual::Load(const GoalItem& goal, LevelBadge badge, Callback<GoalItemVisual&> onCompleted)
{
    m_goal = &goal;
    m_remaining = goal.remaining;
    m_completedCallback = std::move(onCompleted);
    // An earlier goal may have left the card slid aside, so target, speed and position go back to
    // its slot together.
    m_targetX = m_snappingVelocity = 0;
    m_rectTransform->setAnchoredPosition({0, 0});
    m_animator->Rebind();

    Bind<Image>("ItemImage")->setPicture(PortraitOf(goal.id));
    for (const char* part : {"CardFront", "CardBack", "CardBackLip", "Counter"})
        ShowBadgeVariant(*this, part, badge);
    m_counterText = ShowBadgeVariant(*this, "CounterText", badge).Get<Text>();
    SetState(State::HIDDEN);
}

void GoalItemVisual::ShowBack()
{
    Bind("CardBack")->setActive(true);
    Bind("CardFront")->setActive(false);
    Show();
}

void GoalItemVisual::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    m_canvasGroup->setOpacity(state == State::HIDDEN ? 0 : 1);
    switch (state) {
    case State::IDLE:
        m_animator->Play("Idle");
        RefreshCounter();
        break;
    case State::FEEDBACK:
        m_animator->Play("Feedback");
        SoundEffectManager::Play("goalItemFeedback");
        RefreshCounter();
        break;
    case State::COMPLETE:
        m_animator->Play("CollectComplete");
        SoundEffectManager::Play("goalItemComplete");
        break;
    case State::HIDDEN: m_animator->Stop(); break;
    }
}

void GoalItemVisual::RefreshCounter()
{
    m_counterText->setText(std::to_string(m_remaining));
    m_counterText->setActive(m_remaining > 0);
    m_checkmark->setActive(m_remaining < 1);
}

void GoalItemVisual::OnGoalItemChanged(const GoalItem& goal)
{
    // OnChanged is shared by the goals, so the card picks out its own by address.
    if (&goal != m_goal || !isLive())
        return;
    m_remaining = goal.remaining;
    SetState(m_remaining < 1 ? State::COMPLETE : State::FEEDBACK);
}

void GoalItemVisual::Update()
{
    if (m_state == State::HIDDEN)
        return;
    m_timer += Time::deltaTime();
    if (const float x = m_rectTransform->anchoredPosition().x; x != m_targetX) {
        m_rectTransform->setAnchoredPosition(
            {SmoothDamp(x, m_targetX, m_snappingVelocity, SNAPPING_DURATION, Time::deltaTime()), 0});
    }

    // A card is idle with none remaining when Enter comes after its goal was met during the deal.
    // Feedback then leads it on to completion, and so to the callback.
    if (m_state == State::IDLE && m_remaining == 0) {
        SetState(State::FEEDBACK);
    } else if (m_state == State::FEEDBACK && m_timer >= m_animator->LengthOf("GoalItemCollectFeedback")) {
        SetState(m_remaining < 1 ? State::COMPLETE : State::IDLE);
    } else if (m_state == State::COMPLETE && m_timer >= m_animator->LengthOf("GoalItemCollectComplete")) {
        // Hidden first, so that the next Update returns at the top and one completion makes one
        // call.
        SetState(State::HIDDEN);
        m_completedCallback(*this);
    }
}

} // namespace rummage
