// "collectiblesStartPopup": a new album, or its second round, is introduced; every way out of it gives the free pack.
// An album that ends under it closes it.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class Countdown;

class CollectiblesStartPopup : public Popup {
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;
    void GiveCardsAndClose();

    Ref<Countdown> m_countdown;
};

} // namespace rummage
