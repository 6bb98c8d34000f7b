// The small cards beside the board that count what is left of its special elements: mystery boxes, and the keys that
// the chest still needs. A card pops in, pulses when its count changes, and shrinks away at zero.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class Level;

class ElementCard : public Component {
public:
    /// Shows the level's count at once, or hides.
    void Load(Level& level);
    void Refresh();

    int count() const { return m_count; }

protected:
    virtual int CountIn(const Level& level) const = 0;

private:
    void RefreshCount();

    Ref<Level> m_level;
    int m_count = 0;
};

class ElementCardMysteryBox : public ElementCard {
private:
    void OnCreate() override;
    int CountIn(const Level& level) const override;
};

class ElementCardTreasureChest : public ElementCard {
private:
    void OnCreate() override;
    int CountIn(const Level& level) const override;
};

/// Loads the cards under its child "Layout" whenever a level starts.
class ElementCards : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLevelStarted(Level& level);
};

} // namespace rummage
