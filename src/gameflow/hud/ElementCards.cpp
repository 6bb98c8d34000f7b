/*
 * Keeps the count on each small card in step with the level and animates the change. ElementCards
 * loads its cards when a level starts or resumes; after that each card listens for its own event
 * and recounts from the board, rather than adding or subtracting, so the number cannot drift. The
 * subclasses supply just the counting and the event.
 */
#include "gameflow/hud/ElementCards.h"

#include "config/Config.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/values/Checked.h"
#include "engine/values/Format.h"
#include "level/Level.h"
#include "level/board/Board.h"
#include "level/items/Item.h"
#include "level/specials/TreasureChest.h"

#include <algorithm>

namespace rummage {

void ElementCard::Load(Level& level)
{
    m_level = level;
    RefreshCount();
    // Loading shows the state at once, so an animation left running is stopped.
    object().Get<Animator>()->Stop();
    setActive(m_count > 0);
}

void ElementCard::Refresh()
{
    const int before = m_count;
    RefreshCount();
    // From 0 to 2 the card appears, from 2 to 1 it pulses, from 1 to 0 it disappears and is then
    // deactivated; an unchanged count plays nothing.
    if (m_count == before)
        return;

    setActive(true);
    Animator& animator = *object().Get<Animator>();
    if (m_count == 0)
        animator.Play("Disappearing", this, [this] { setActive(false); });
    else
        animator.Play(before == 0 ? "Appearing" : "Pulsing");
}

void ElementCard::RefreshCount()
{
    m_count = m_level ? CountIn(*m_level) : 0;
    Bind<Text>("Count")->setText(Format("{0}", m_count));
}

void ElementCardMysteryBox::OnCreate()
{
    Level::OnMatch.Subscribe(this, [this](Level&, const Level::Items& items) {
        // The first item stands for the whole match, so a match that begins with another type
        // causes no recount.
        if (!items.empty() && items.front()->type() == ItemType::MYSTERY_BOX)
            Refresh();
    });
}

int ElementCardMysteryBox::CountIn(const Level& level) const
{
    return static_cast<int>(std::ranges::count(level.board().items(), ItemType::MYSTERY_BOX, &Item::type));
}

void ElementCardTreasureChest::OnCreate()
{
    TreasureChest::OnProgress.Subscribe(this, [this] { Refresh(); });
}

int ElementCardTreasureChest::CountIn(const Level& level) const
{
    const TreasureChest* chest = TreasureChest::Of(level.board());
    // A board without a chest counts as zero, which makes Load hide the card.
    return chest ? Count(chest->GetRemainingKeyIDs()) : 0;
}

void ElementCards::OnEnable()
{
    Level::OnStarted.Subscribe(this, &ElementCards::OnLevelStarted);
    Level::OnResumed.Subscribe(this, &ElementCards::OnLevelStarted);
}

void ElementCards::OnDisable()
{
    Level::OnStarted.Unsubscribe(this);
    Level::OnResumed.Unsubscribe(this);
}

void ElementCards::OnLevelStarted(Level& level)
{
    Bind("Layout")->setActive(Config::instance().GetValue("game.elements.showCards", true));
    for (ElementCard* card : object().GetAllInChildren<ElementCard>())
        card->Load(level);
}

} // namespace rummage
