/*
 * Waits out a delay and then adds the current crown's prize to the board. Activate schedules the
 * drop, GenerateItems carries it out, and OnActivated is raised once both kinds are in.
 */
#include "features/events/crowns/CrownRush.h"

#include "app/audio/HapticsManager.h"
#include "engine/core/Log.h"
#include "features/events/crowns/CrownRushManager.h"
#include "level/Level.h"
#include "level/board/Board.h"
#include "level/items/Item.h"
#include "level/items/ItemManager.h"

namespace rummage {
namespace {

constexpr float PRIZE_SCALE = 1.1f;
// Caps each kind, whatever amount the prize names.
constexpr int MAX_OF_A_KIND = 50;

void Drop(Board& board, ItemType type, int amount)
{
    const auto kinds = ItemManager::instance().GetPropertiesByType(type);
    if (kinds.empty())
        return Log::Error("[CrownRush] The catalogue has no item of type {}", EnumName(type));
    // An amount of zero or less adds nothing.
    for (int i = 0; i < std::min(amount, MAX_OF_A_KIND); ++i) {
        if (Item* item = board.AddItem(kinds.front()->id, ItemPlacement::TOP))
            item->setScale(PRIZE_SCALE);
        HapticsManager::Play(EHapticType::SELECTION);
    }
}

} // namespace

void CrownRush::Activate(Level& level, float delay)
{
    const CrownRushManager& crowns = CrownRushManager::instance();
    if (!crowns.isActive() || !crowns.GetCurrentPrize())
        return;
    // The board may be gone when the delay ends, so the callback holds a Ref and tests it.
    After(delay, [target = Ref<Board>(level.board())] {
        if (target)
            GenerateItems(*target);
    });
}

void CrownRush::GenerateItems(Board& board)
{
    // Asks for the prize again, because the crown may have been lost during the delay.
    const auto prize = CrownRushManager::instance().GetCurrentPrize();
    if (!prize)
        return;
    Drop(board, ItemType::LIGHTNING_BOLT, prize->lightningBoltAmount);
    Drop(board, ItemType::CLOCK, prize->clockAmount);
    OnActivated.Raise();
}

} // namespace rummage
