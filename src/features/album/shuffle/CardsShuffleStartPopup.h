// The popup "cardsShuffleStart", which the home screen shows once a run before it opens the event's screen: the
// event's title, art and time left. An event that ends under it closes it cancelled.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class Countdown;

class CardsShuffleStartPopup : public Popup {
private:
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;

    Ref<Countdown> m_countdown;
};

} // namespace rummage
