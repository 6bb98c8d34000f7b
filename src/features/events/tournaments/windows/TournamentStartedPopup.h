// Announces a running tournament to a player who has not scored in it. Only "ButtonPlay" closes it uncancelled.
// Its attribute `tournament` is "stars" or "winStreak".
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class TournamentStartedPopup : public Popup {
private:
    enum class Kind { STARS, WIN_STREAK };

    void ReadProperties(Properties& properties) override;
    void OnShow(const Params& params) override;
    void OnUpdate() override { ClickOnBackKey("ButtonConfirm"); }
    void OnButtonClicked(const std::string& name) override { Close(name != "ButtonPlay"); }

    Kind m_kind = Kind::STARS;
};

} // namespace rummage
