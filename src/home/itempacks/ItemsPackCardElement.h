// One item pack's card on the packs screen: open or locked, its name, and the bar that fills as the player nears the
// next pack. A card is the template that the pack names, with this on its root.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace rummage {

class Graphic;
struct PackProperties;

class ItemsPackCardElement : public Component {
public:
    /// A tap on the bar's marker (`isPlane` false) or on the plane that rides the bar (true).
    static inline Event<ItemsPackCardElement&, const PackProperties&, bool> OnTooltip;

    /// Where the bar starts and ends, as fill amounts.
    static constexpr float MIN_PROGRESS_VALUE = 0.065f;
    static constexpr float MAX_PROGRESS_VALUE = 0.895f;

    void Init(const PackProperties& pack);
    /// Redraws it from the player's progress.
    void Refresh();
    /// The level, counted from 1, at which the pack after this one unlocks; 0 for none.
    void SetNextUnlockLevel(int level) { m_nextUnlockLevel = level; }
    const PackProperties& pack() const { return *m_pack; }
    /// Where a tooltip of the marker or of the plane stands; null when the card has none.
    Object* tooltipDotLocator() const;
    Object* tooltipPlaneLocator() const;

    /// A share of the way to the next pack, 0 to 1, as a fill amount of the bar.
    static float RemapProgress(float value);
    /// How far the pack is: the levels to go while it is the next to unlock, else only that it is locked.
    /// `fromPlane` speaks of it from the bar of the pack before, never by its unlock level.
    static std::string UnlockText(const PackProperties& pack, bool fromPlane);

private:
    void OnUnlockedFeedback();
    void ShowUnlocked(int nextLevel);
    void ShowLocked();

    const PackProperties* m_pack = nullptr;
    int m_nextUnlockLevel = 0;
};

} // namespace rummage
