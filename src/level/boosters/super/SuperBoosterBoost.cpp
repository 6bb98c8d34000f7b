/*
 * Picks and locks junk items at once, then drops a meteor after a delay and marks the picked items
 * when it explodes. The meteor's animation drives the later steps by calling back into
 * OnExplosionStart and RemoveMeteor. The list of picked items carries the choice across the delay.
 */
#include "level/boosters/super/SuperBoosterBoost.h"

#include "app/audio/HapticsManager.h"
#include "app/effects/VisualEffectManager.h"
#include "engine/templates/Templates.h"
#include "level/board/Board.h"
#include "level/boosters/BoosterTargets.h"
#include "level/boosters/super/SuperBoosterItem.h"
#include "level/boosters/super/SuperBoosterTarget.h"
#include "level/collector/Collector.h"

namespace rummage {

using namespace BoosterTargets;

void SuperBoosterBoost::Init(Board& board, const Goals& goals)
{
    m_board = board;
    m_goals = &goals;
}

void SuperBoosterBoost::Reset()
{
    VisualEffectManager::Clear(SuperBoosterTarget::VISUAL_EFFECT);
    StopAllCoroutines();
    RemoveMeteor();
    m_items.clear();
}

// The highest junk items decide which kinds go, and the lowest items of those kinds are taken. The
// division drops any remainder, so a count of 7 gives two sets, or six items.
void SuperBoosterBoost::Activate(int count, float delay)
{
    constexpr int SET_SIZE = Collector::ITEMS_PER_MATCH;
    m_items.clear();
    for (const Item* target : First(HighestFirst(Junk(*m_board, *m_goals)), count / SET_SIZE)) {
        // Locking an item takes it out of the next search.
        for (Item* item : First(LowestFirst(WithId(Junk(*m_board, *m_goals), target->id())), SET_SIZE)) {
            item->setInteractable(false);
            m_items.push_back(item);
        }
    }
    After(delay, [this] { DropMeteor(); });
}

void SuperBoosterBoost::DropMeteor()
{
    m_meteor = Templates::Instantiate<SuperBoosterItem>("Special/superBooster", m_board->object());
    m_meteor->Init({this, &SuperBoosterBoost::OnExplosionStart}, {this, &SuperBoosterBoost::RemoveMeteor});
}

// Measures the heap before the blast moves it. The height starts at 0, so it is never negative.
void SuperBoosterBoost::OnExplosionStart()
{
    float topY = 0;
    for (const Item* item : m_board->items())
        topY = std::max(topY, item->object().localPosition().y);

    m_meteor->Explode();
    HapticsManager::Play(EHapticType::SOFT_IMPACT);
    for (const Ref<Item>& item : m_items) {
        if (IsWithinReach(item.get()))
            item->object().Add<SuperBoosterTarget>().Init(topY);
    }
}

void SuperBoosterBoost::RemoveMeteor()
{
    // Called both at the end of the clip and from Reset, when there may be no meteor.
    if (m_meteor)
        m_meteor->object().Destroy();
}

} // namespace rummage
