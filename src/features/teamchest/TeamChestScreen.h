// The screen "teamsChest": the week's countdown, the team's keys against its goal with the three chests along it, the
// members by keys, and the player's three missions. On arrival it counts up from what it showed last, pays each chest
// reached and, once the chest has ended, the gift by rank, and then records what it showed. A week that ends under it
// sends it home, where the end plays out. A mission whose feature has a window leads there from its card.
#pragma once

#include "features/events/common/EventScreen.h"

#include <functional>
#include <string>
#include <string_view>

namespace rummage {

class Text;
class Surface;
struct TeamChestResponse;

namespace TeamChestMissionWays {
struct Way;
}

class TeamChestScreen : public EventScreen {
public:
    /// Seconds of the count-up.
    static constexpr float COUNT_UP_SECONDS = 1.2f;

    void Show(const Params& params) override;

private:
    void OnInit() override;
    void Update() override;
    void RefreshVisual() override;
    void OnArrived() override;
    bool& showedTutorial() override;
    bool hasEnded() const override { return m_hasRunOut; }

    void OnEventButtonClicked(const std::string& name) override;
    void RefreshMembers(const TeamChestResponse& chest);
    void ShowKeys(float progress);
    void ShowMissions(float progress);
    /// Where the slot's mission leads now; null while it leads nowhere.
    const TeamChestMissionWays::Way* WayOf(int slot) const;
    void PayNext();
    /// Plays the table's rewards; `markPaid` records them before the grant saves.
    void Pay(const std::string& table, std::string_view overlay, std::function<void()> markPaid);
    void Finish();

    bool m_needToCloseOnFinish = false;
    /// The week ran out under the screen: it leads home, which brings the ended chest's rewards.
    bool m_hasRunOut = false;
    bool m_isCounting = false;
    /// Seconds into the count-up.
    float m_countTime = 0;
    int m_fromKeys = 0;
};

} // namespace rummage
