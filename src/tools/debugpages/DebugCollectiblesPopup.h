// "Collectibles": queues card packs and wild cards as if won, completes a set or a rarity, resets the album, edits its
// duplicates currency, and draws packs many times over to show how often each rarity comes out.
#pragma once

#include "features/album/CollectionManager.h"
#include "tools/debugmenu/DebugPopupBase.h"

#include <map>

namespace rummage {

class DebugCollectiblesPopup : public DebugPopupBase {
public:
    static constexpr int MIN_PROBABILITY_TEST_ITERATIONS = 1;
    static constexpr int MAX_PROBABILITY_TEST_ITERATIONS = 100;
    /// What the iterations' reset puts, above the row's range: the next step clamps it back.
    static constexpr int RESET_PROBABILITY_TEST_ITERATIONS = 10000;

    std::string title() const override { return "Collectibles"; }

    /// "cardPackX2" for 2.
    static std::string GetCardPackId(int packNumber);
    /// "-" before the pack's first test, else its iterations and the cards drawn.
    std::string GetProbabilityTestSummaryText(const std::string& packId) const;
    /// "-" before the pack's first test, else the rarity's count and its share of the cards drawn, in percent.
    std::string GetProbabilityTestRarityText(const std::string& packId, int rarity) const;

protected:
    void CreateControls(Object& parent) override;

private:
    /// "Distribute Card Pack 3": queues one of that kind to be opened at home.
    void DistributeButton(Object& parent, std::string_view kind, int n, Reward::Type type);
    void CreateProbabilityTestControls(Object& parent);
    void RunTest(int packNumber);
    void CompleteASet();
    void CompleteTier(int rarity);

    int m_probabilityTestIterations = MAX_PROBABILITY_TEST_ITERATIONS;
    /// By pack id; they last as long as the page, across its rebuilds.
    std::map<std::string, CollectionManager::CardPackProbabilityTestResult> m_probabilityTestResults;
};

} // namespace rummage
