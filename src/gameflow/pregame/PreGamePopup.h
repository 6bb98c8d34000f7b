// The popup "preGame": the next level, its boosters and the play button, which takes a life.
// It answers not canceled and stays open: the game screen clears it away. Flag: "superBoosterTutorial".
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class PreGameBoosters;
class PreGameCard;
class PreGameTutorials;

class PreGamePopup : public Popup {
public:
    /// False in the first levels, which start at once and cost no life.
    static bool shouldShowBoostPopup();
    /// Whether the player's level took a life to start: it is lost with the level, and a victory gives it back.
    static bool hasTakenLife();
    /// Where it is not to be shown, answers not canceled at once.
    static void TryShow(const ClosedCallback& callback);

private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnHide() override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;

    void RefreshTitle();
    void Play();
    void OnGetMoreLivesPopupClosed(bool canceled);
    void setStarting(bool starting);

    Ref<Object> m_frame;
    Ref<PreGameBoosters> m_boosters;
    Ref<PreGameTutorials> m_tutorials;
    std::vector<Ref<PreGameCard>> m_cards;
    /// The card whose button is being pressed, for as long as the press is handled.
    PreGameCard* m_pressedCard = nullptr;
    /// The life is taken, and the popup only waits to be cleared away.
    bool m_isStarting = false;
};

} // namespace rummage
