// The pinata party's four popups: the intro of a new event, the reminder of bats left in the last chance, the question
// before a skipped break, and the sale of bats and coins for a player who cannot afford a pinata.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class Countdown;

/// "pinataPartyStartPopup": closed not cancelled, the intro counts as seen and the screen opens. It closes cancelled by
/// itself when the party ends under it.
class PinataPartyStartPopup : public Popup {
private:
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;

    bool m_wasRunning = false;
};

/// "pinataPartyReminderPopup": closed not cancelled, the player gives the bats up and the event ends.
class PinataPartyReminderPopup : public Popup {
private:
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;
};

/// "pinataPartyBreakPopup": closed not cancelled, the pinata breaks at once. Shown once an event.
class PinataPartyBreakPopup : public Popup {
private:
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;
};

/// "pinataPartySalePopup": closed not cancelled after a purchase, which the manager has recorded. It shows the party's
/// time left, or that its last chance runs, and closes cancelled by itself when the party ends under it.
class PinataPartySalePopup : public Popup {
private:
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;
    void OnPurchased(bool success);

    Ref<Countdown> m_countdown;
    bool m_isBought = false;
};

} // namespace rummage
