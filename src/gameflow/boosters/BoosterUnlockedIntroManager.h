// Says when the home screen should announce a booster: once, while the player's next level is the one that unlocks it.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/core/Singleton.h"

namespace rummage {

class BoosterUnlockedIntroManager : public ManagerBase, public Singleton<BoosterUnlockedIntroManager> {
public:
    void Init() override { m_initialized = true; }

    bool isEnabled() const;
    /// The key of the booster that the next level unlocks, or empty.
    std::string GetUnlockedBoostInLevel() const;
    bool IsGoingToShowPopup() const;
    /// True, and noted as shown, when the popup "boosterUnlocked" is due.
    bool HandlePopup();
};

} // namespace rummage
