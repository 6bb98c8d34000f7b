// The tile of one set on the album tab: the set's colours, icon, progress and reward, and a badge while it holds cards
// not yet seen. A tap opens the set in the album book.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "features/album/AlbumCatalogue.h"

namespace rummage {

class CollectiblesAlbumElement : public Component {
public:
    /// With the set, its page in the book and the number of pages.
    static inline Event<const CardsSet&, int, int> OnShowOverlay;

    void Init(const CardsSet& set, int pageIndex, int maxPages);
    void Refresh();
    const CardsSet& set() const { return m_set; }

private:
    void OnEnable() override;
    void UpdateStrings();

    CardsSet m_set;
    int m_pageIndex = 0;
    int m_maxPages = 0;
};

/// Tints the five parts of a set's page or tile in the set's colours, and shows its progress and reward.
namespace AlbumSetLook {

void Tint(const Component& root, const CardsSet& set);
/// "done/total" and the fill, or the completed text and a full bar for a set whose reward was claimed; the reward
/// element shows the set's reward until then.
void ShowProgress(const Component& root, const CardsSet& set);

} // namespace AlbumSetLook

} // namespace rummage
