// The home panel's side of item packs: it opens a newly unlocked pack on the reward screen, first introduces packs to
// a player who reached them late, claims what was opened, and opens the packs screen from the level counter.
#pragma once

#include "app/windows/Params.h"
#include "engine/scene/Component.h"

namespace rummage {

class HomePanel;
class ItemPacksRewardScreen;

class HomeItemPacks : public Component {
public:
    /// The name of the level counter's button, through which the panel's gates open the packs screen.
    static constexpr std::string_view ITEMS_PACK_BUTTON = "ItemPacksInnerContainer";

    static HomeItemPacks& Of(const HomePanel& panel);

    /// A pack waits to be opened and its screen is not up.
    bool IsDue() const;
    /// Whether the reward screen or the start popup before it is up.
    bool isShowing() const;
    /// Opens the newest unclaimed pack, after the start popup when packs are new to the player.
    void TryToShowPackRewardOverlay();

private:
    /// Between the suitcase's change and the reward screen, in seconds of game time.
    static constexpr float SUITCASE_CHANGE_DELAY = 0.6f;

    void OnEnable() override;
    void OnDisable() override;
    void ShowPackRewardOverlay();
    void OnStartPopupClosed(bool canceled, const Params& result);
    void OnItemsPackClaimed();
    void OnItemPacksSuitcaseChanged();
    HomePanel& panel() const;

    Ref<ItemPacksRewardScreen> m_packRewardPanel;
    Tracked m_enabled; ///< Owns what is subscribed while the panel is enabled.
};

void InstallHomeItemPacks();

} // namespace rummage
