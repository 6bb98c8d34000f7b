// Lifts the bottom edge of its rectangle clear of the banner for as long as one is meant to be on screen.
// Put `with="BannerAdSpacer"` on an object that fills its parent, and the screen's content under that.
#pragma once

#include "engine/ui/UiComponent.h"

namespace rummage {

class BannerAdSpacer : public UiComponent {
private:
    void OnEnable() override;
    void Update() override;

    /// In canvas units.
    float m_offset = 0;
};

} // namespace rummage
