#include "gameflow/hud/GoalsVisual.h"

#include "app/audio/SoundEffectManager.h"
#include "engine/animation/Animator.h"
#include "engine/values/Format.h"
#include "gameflow/hud/GoalItemVisual.h"
#include "level/Level.h"
#include "level/data/LevelProperties.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"

namespace rummage {
namespace {

constexpr float INITIAL_DELAY = 0.25f;

} // namespace

void GoalsVisual::OnCreate()
{
    m_deck = Bind<Animator>("GoalItemHolder");
    for (int slot = 1; slot <= static_cast<int>(GoalsProperties::MAX_SIZE); ++slot)
        m_slots.push_back(Bind(Format("CardContainer0{0}", slot)));

    Level::OnStarted.Subscribe(this, [this](const Level& level) { LoadGoalsVisual(level, true); });
    Level::OnResumed.Subscribe(this, &GoalsVisual::OnLevelResumed);
    Level::OnCleared.Subscribe(this, &GoalsVisual::Finish);
    Goals::OnComplete.Subscribe(this, &GoalsVisual::Finish);
}

void GoalsVisual::OnLevelResumed(const Level& level)
{
    LoadGoalsVisual(level, Profile::instance().progress().savedLevel == 0 && level.stats().totalDuration == 0);
}

void GoalsVisual::LoadGoalsVisual(const Level& level, bool playsEntry)
{
    Finish();
    m_deck->Rebind();
    m_items.clear();
    const auto goals = level.goals().GetRemainingItems();
    for (size_t slot = 0; slot < m_slots.size(); ++slot) {
        m_slots[slot]->setActive(slot < goals.size());
        if (slot >= goals.size())
            continue;
        GoalItemVisual& card = *m_slots[slot]->GetInChildren<GoalItemVisual>();
        card.Load(*goals[slot], level.badge(), {this, &GoalsVisual::OnGoalCompleted});
        m_items.push_back({card, slot});
    }
    if (m_items.empty())
        return;

    const int count = static_cast<int>(m_items.size());
    m_deck->Play(Format("In{0}Cards", count));
    SoundEffectManager::Play(Format("goalItemsIn{0}", count));
    if (playsEntry) {
        StartCoroutine(Enter(m_deck->length()));
    } else {
        m_isIdle = true;
        for (const Card& card : m_items)
            card.visual->Show();
    }
}

Coroutine GoalsVisual::Enter(float clipLength)
{
    co_await WaitSeconds(INITIAL_DELAY);
    for (const Card& card : m_items)
        card.visual->ShowBack();
    co_await WaitSeconds(clipLength);
    // A goal that was met during the deal plays its end again from here, which is what closes its gap.
    for (const Card& card : m_items)
        card.visual->Enter();
    m_deck->Stop();
    m_isIdle = true;
}

void GoalsVisual::Finish()
{
    StopAllCoroutines();
    m_isIdle = false;
}

void GoalsVisual::OnGoalCompleted(GoalItemVisual& completed)
{
    if (!m_isIdle)
        return;
    std::erase_if(m_items, [&](const Card& card) { return card.visual == &completed; });
    // By the slots' own places, not a width taken as the deal ends: a resumed level is shown without a deal, and its
    // cards would otherwise stay where they are and leave a gap for every goal met.
    for (size_t place = 0; place < m_items.size(); ++place) {
        const Card& card = m_items[place];
        card.visual->SlideTo(m_slots[place]->localPosition().x - m_slots[card.slot]->localPosition().x);
    }
}

} // namespace rummage
