// The VIP programme and the offer of a real-world gift, which remote configuration switches on for chosen players.
// Their popups are due only after a level has been won in this run, and go by the device's clock.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/core/Singleton.h"

#include <string>

namespace rummage {

class VIPManager : public ManagerBase, public Singleton<VIPManager> {
public:
    void Init() override { m_initialized = true; }

    static bool isEnabled();
    static bool isVIP();
    static void SetVIPUser(bool vip);
    /// Empty when there is none.
    static std::string GetRealWorldGiftID();

    void OnLevelWon() { m_levelWon = true; }

    // Each Handle… answers as its IsGoingTo… does, and notes that the popup is being shown.
    bool IsGoingToShowVIPPopup() const;
    bool HandleVIPPopup();
    /// Makes the VIP popup due at the next check of the automatic popups, whatever its rules say, once.
    void ForceShowVIPPopup() { m_forceShowPopup = true; }
    bool IsGoingToShowRealWorldGiftPopup() const;
    bool HandleRealWorldGiftPopup();

private:
    bool m_levelWon = false;
    bool m_forceShowPopup = false;
};

} // namespace rummage
