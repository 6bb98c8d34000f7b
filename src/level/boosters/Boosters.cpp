/*
 * Adds the boosters and special-item components to one object, hands each what it needs of the
 * level, and turns item events into their effects. OnCreate has to run before Init, because the
 * accessors dereference what Get finds on the object. After Init, a tapped clock or lightning bolt
 * arrives through Item::OnSelected, while matched boxes and enlargers come through a direct call
 * to ActivateMatched. The level passed to Init is also where the hint, chest and lightning counts
 * are kept.
 */
#include "level/boosters/Boosters.h"

#include "config/Config.h"
#include "level/Level.h"
#include "level/board/Board.h"
#include "level/boosters/AutoHint.h"
#include "level/boosters/FreezeTime.h"
#include "level/boosters/Magnet.h"
#include "level/boosters/Shuffle.h"
#include "level/boosters/Undo.h"
#include "level/boosters/super/SuperBoosterBoost.h"
#include "level/specials/Enlarger.h"
#include "level/specials/ExtraTime.h"
#include "level/specials/MysteryBox.h"
#include "level/specials/TreasureChest.h"
#include "level/specials/lightning/LightningBolts.h"

namespace rummage {

// clang-format off
Shuffle& Boosters::shuffle() const { return *object().Get<Shuffle>(); }
Magnet& Boosters::magnet() const { return *object().Get<Magnet>(); }
Undo& Boosters::undo() const { return *object().Get<Undo>(); }
FreezeTime& Boosters::freezeTime() const { return *object().Get<FreezeTime>(); }
ExtraTime& Boosters::extraTime() const { return *object().Get<ExtraTime>(); }
LightningBolts& Boosters::lightningBolts() const { return *object().Get<LightningBolts>(); }
Enlarger& Boosters::enlarger() const { return *object().Get<Enlarger>(); }
SuperBoosterBoost& Boosters::superBooster() const { return *object().Get<SuperBoosterBoost>(); }
AutoHint& Boosters::autoHint() const { return *object().Get<AutoHint>(); }
// clang-format on

void Boosters::OnCreate()
{
    // Every accessor above relies on its component being added here, so a new booster needs a line
    // in both places.
    object().Add<Shuffle>();
    object().Add<Magnet>();
    object().Add<Undo>();
    object().Add<FreezeTime>();
    object().Add<ExtraTime>();
    object().Add<LightningBolts>();
    object().Add<Enlarger>();
    object().Add<SuperBoosterBoost>();
    object().Add<AutoHint>();
}

// Stores the level before subscribing, since the handlers read their statistics through it. Extra
// time and lightning bolts share the same three locators. FreezeTime has no line here because it
// needs nothing from the level.
void Boosters::Init(Level& level)
{
    m_level = level;
    Board& board = level.board();
    const SpawnLocators locators{board.Bind("PreGameBoosterLeftLocator"), board.Bind("PreGameBoosterCenterLocator"),
        board.Bind("PreGameBoosterRightLocator")};

    shuffle().Init(board);
    magnet().Init(board, level.goals(), level.collector());
    undo().Init(level.collector());
    extraTime().Init(level, level.gameplayOverlay(), locators);
    lightningBolts().Init(board, level.goals(), level.gameplayOverlay(), locators);
    enlarger().Init(board, level.goals());
    superBooster().Init(board, level.goals());
    autoHint().Init(level);

    Item::OnSelected.Subscribe(this, &Boosters::OnItemSelected);
    AutoHint::OnActivated.Subscribe(this, [this] { ++m_level->stats().hintShownCounter; });
    TreasureChest::OnOpened.Subscribe(this, [this] { m_level->stats().elements.OnTreasureChestOpened(); });
}

// Magnet and Undo are left out because they hold only the references from Init and have nothing
// under way between uses.
void Boosters::Reset()
{
    shuffle().Reset();
    freezeTime().Reset();
    extraTime().Reset();
    lightningBolts().Reset();
    enlarger().Reset();
    superBooster().Reset();
    autoHint().Reset();
}

// Reacts to clocks and lightning bolts only; other types pass through without effect. The unlock
// level in the config counts from one and the level's index from zero, so an unlock level of 8
// matches index 7. The bolt also counts as introduced when no other item on the board can be
// tapped.
void Boosters::OnItemSelected(Item& item)
{
    const Config& config = Config::instance();
    if (item.type() == ItemType::CLOCK) {
        extraTime().Activate(config.GetValue("game.elements.clock.timeAdded", 0.f), &item, 0, 0);
    } else if (item.type() == ItemType::LIGHTNING_BOLT) {
        // Its tutorial has locked every other item. One that was missed comes at a later level.
        const bool isIntroduced = config.GetValue("game.elements.lightningBolt.unlockLevel", 0) == m_level->index() + 1
            || std::ranges::none_of(
                m_level->board().items(), [&](const Item* other) { return other != &item && other->interactable(); });
        const int count = config.GetValue("game.elements.lightningBolt.itemsToRemove", 0);
        // A bolt that reports failure is only counted in the statistics; it is not tried again
        // here.
        if (!lightningBolts().Activate(count, &item, 0, 0, isIntroduced))
            ++m_level->stats().lightningFailCount;
    }
}

bool Boosters::ActivateMatched(Item& item)
{
    if (auto* box = item.object().Get<MysteryBox>())
        box->Open();
    else if (item.type() == ItemType::ENLARGER)
        enlarger().Activate();
    else
        return false;
    return true;
}

Json Boosters::Serialize() const
{
    return Json::Object({{"shuffle", Json::Object()}, {"magnet", Json::Object()}, {"undo", Json::Object()},
        {"freezeTime", freezeTime().Serialize()}});
}

// Only the freeze is restored from its saved values. The shuffle starts in its cooldown whatever
// was saved, so it can't be used until the cooldown time has passed again.
void Boosters::Deserialize(const Json& savedGame)
{
    shuffle().SetState(Shuffle::State::COOLDOWN);
    freezeTime().Deserialize(savedGame["freezeTime"]);
}

} // namespace rummage
