// The album tab: while an album runs, its illustration and time left, a tile for each set, the progress towards the
// album's own reward, and the buttons of the duplicates shop, the album's info and its tutorial. A tile opens the
// book on its set. While none runs, a page that says why.
#pragma once

#include "app/windows/Panel.h"
#include "engine/core/Event.h"

#include <vector>

namespace rummage {

class CollectiblesAlbumElement;
class CollectiblesAlbumOverlay;
class TutorialOverlay;
struct CardsSet;

class CollectiblesPanel : public Panel {
public:
    static constexpr std::string_view TEMPLATE = "CollectiblesPanel";
    static constexpr std::string_view TILE_TEMPLATE = "CollectiblesAlbum";

    /// The player has come to the tab while an album runs.
    static inline Event<> OnShowPanel;

    void Init() override;
    void Show(const Params& params) override;
    void Refresh() override;
    /// After every change of the main screen's page; true for this tab's.
    void UserScrolledToPanel(bool isCurrentPanel);
    CollectiblesAlbumOverlay& book() const { return *m_book; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClicked(const std::string& name);
    void BuildTiles();
    void ShowTierReward();
    void ShowLocked();
    void ShowTooltip(std::string_view tooltip);
    void OpenBook(const CardsSet& set, int pageIndex, int maxPages);
    void OnBookClosed(const CardsSet& set);
    void OpenInfo();

    std::vector<Ref<CollectiblesAlbumElement>> m_openAlbums;
    Ref<CollectiblesAlbumOverlay> m_book;
    Ref<TutorialOverlay> m_tutorial;
    int m_lastCardsCollectionId = -1;
    int m_lastCardsCollectionTier = -1;
};

} // namespace rummage
