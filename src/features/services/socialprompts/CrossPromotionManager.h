// Our other games, which a popup offers every few victories. The entries come from JSON/CrossPromotion.json.
#pragma once

#include "base/managers/ManagerBase.h"

#include <optional>
#include <string>
#include <vector>

namespace rummage {

class CrossPromotionManager : public ManagerBase, public Singleton<CrossPromotionManager> {
public:
    struct Entry {
        std::string id;
        std::string picture;
        std::string link;
    };

    void Init() override;

    const std::vector<Entry>& popups() const { return m_popups; }
    const std::vector<Entry>& banners() const { return m_banners; }
    /// Forced for the next popup or banner, for the rest of the run; none for a random one.
    std::optional<Entry> overridePopup;
    std::optional<Entry> overrideBanner;

    /// What the popup shows; none until one is loaded.
    const std::optional<Entry>& currentPopup() const { return m_currentPopup; }
    /// The override popup, or else a random entry; none when there are none.
    void LoadRandomPopup();

    /// Whether the popup is due; records nothing.
    bool IsGoingToShowPopup() const;
    /// True when the popup is due, and then loads what it shows and counts the victories again from 0.
    bool HandlePopup();

private:
    std::vector<Entry> m_popups;
    std::vector<Entry> m_banners;
    std::optional<Entry> m_currentPopup;
    int m_victoryCount = 0;
};

} // namespace rummage
