// All that acts on a level's board besides the player, as components of one object of the level's set.
// It wires them to the level, and sets off the special items that are tapped or matched.
#pragma once

#include "engine/scene/Component.h"
#include "engine/values/Json.h"

namespace rummage {

class AutoHint;
class Enlarger;
class ExtraTime;
class FreezeTime;
class Item;
class Level;
class LightningBolts;
class Magnet;
class Shuffle;
class SuperBoosterBoost;
class Undo;

class Boosters : public Component {
public:
    void Init(Level& level);
    /// Stops and removes whatever is under way.
    void Reset();

    /// Opens a mystery box or sets off an enlarger; false for any other item.
    bool ActivateMatched(Item& item);

    Shuffle& shuffle() const;
    Magnet& magnet() const;
    Undo& undo() const;
    FreezeTime& freezeTime() const;
    ExtraTime& extraTime() const;
    LightningBolts& lightningBolts() const;
    Enlarger& enlarger() const;
    SuperBoosterBoost& superBooster() const;
    AutoHint& autoHint() const;

    /// Their members of a saved game.
    Json Serialize() const;
    void Deserialize(const Json& savedGame);

private:
    void OnCreate() override;
    void OnItemSelected(Item& item);

    Ref<Level> m_level;
};

} // namespace rummage
