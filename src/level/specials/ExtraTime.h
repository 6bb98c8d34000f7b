// Starts the flying clocks, of tapped clock items and of the extra-time booster, and adds their seconds on arrival.
#pragma once

#include "engine/scene/Component.h"
#include "level/specials/SpawnLocators.h"

namespace rummage {

class CommonCounter;
class ExtraTimeItem;
class Item;
class Level;

class ExtraTime : public Component {
public:
    void Init(Level& level, Object& gameplayOverlay, SpawnLocators locators);
    /// Removes the clocks; those in flight add nothing.
    void Reset();
    /// With no item it is the pre-game booster, one of `pregameBoostersInSameTime`. `delay` is in scaled seconds.
    void Activate(float timeToAdd, Item* item, int pregameBoostersInSameTime, float delay);

    /// The clocks that have yet to deliver. The time is not up while there is one.
    int activeBoosters() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void AddTime(float timeToAdd, Item* item, bool isCenterLocation);
    void OnCounterInit(CommonCounter& counter);

    Ref<Level> m_level;
    Ref<CommonCounter> m_timeCounter;
    Ref<Object> m_gameplayOverlay;
    SpawnLocators m_spawnLocators;
    std::vector<Ref<ExtraTimeItem>> m_items;
};

} // namespace rummage
