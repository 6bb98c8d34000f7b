// A row of a leaderboard: place, picture, name, score, and the prize of that place, which a tap spells out.
// It is the piece <TournamentRow/>, and may be filled again and again.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "features/events/tournaments/TournamentManager.h"

namespace rummage {

class RectTransform;
class TooltipRewards;

class TournamentListElement : public Component {
public:
    /// The user's own row was tapped.
    Event<> OnUserClicked;

    /// The prize's tooltip closes once its icon has left `visibleArea`.
    void Show(const TournamentManager& tournament, const TournamentPlayer& player, RectTransform& visibleArea);

private:
    void OnCreate() override;
    void Update() override;
    void ShowRewards();

    TournamentPlayer m_player;
    Ref<const TournamentManager> m_tournament;
    Ref<RectTransform> m_visibleArea;
    Ref<RectTransform> m_rewardContainer;
    Ref<TooltipRewards> m_toast;
};

} // namespace rummage
