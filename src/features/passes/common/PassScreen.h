// The screen of a pass: its tier cards in a column, tier 0 on top, with a bar for the tier under way and a tracker on
// the track. Progress won since it was last shown plays first: the bar fills tier by tier, then the tracker slides
// down the cards to the new tier while the view follows. A subclass names its pass, its cards and its extras.
#pragma once

#include "features/events/common/EventScreen.h"
#include "features/passes/common/PassView.h"

#include <memory>
#include <vector>

namespace rummage {

class Animator;
class Graphic;
class PassRewardCard;
class ScrollView;
class Text;

class PassScreen : public EventScreen {
public:
    static constexpr float BAR_FILLS_DURATION = 0.5f;
    /// Tiers below this never scroll the view.
    static constexpr int CARD_TIER_SCROLL_THRESHOLD = 3;
    static constexpr float SECONDS_PER_CARD_PROGRESS = 0.3f;

protected:
    explicit PassScreen(std::unique_ptr<PassView> pass);

    PassView& pass() const { return *m_pass; }
    /// The template of a tier's card, with a PassRewardCard on its root.
    virtual std::string_view cardTemplate(int tier) const = 0;
    /// After the cards are made: what follows them in the column.
    virtual void BuildExtras(Object& /*column*/) { }
    /// After a redraw of the cards.
    virtual void RefreshExtras() { }
    /// Draws the bar of `tier`; a subclass may take over tiers past the track, as the season's secret chests.
    virtual bool ShowBarOfExtraTier(int /*tier*/, float /*fill*/) { return false; }
    /// The bar's goal past the track.
    virtual int goalOfExtraTier() const { return 0; }
    /// Redraws everything from the pass, as after its offer has closed.
    void RefreshUI();
    void OpenOffer();
    const std::vector<Ref<PassRewardCard>>& cards() const { return m_cards; }
    Text& progressText() const { return *m_progressText; }
    /// The track's list of cards.
    ScrollView& scrollView() const { return *m_scrollView; }

    void OnInit() override;
    void RefreshVisual() override;
    void OnArrived() override;
    void OnEventButtonClicked(const std::string& name) override;
    bool hasEnded() const override { return !pass().isRunning(); }

private:
    void BuildCards();
    void UpdateButtons();
    void InitProgressFill();
    void UpdateTiersCards();
    void ShowBar(int tier, float fill);
    void ShowBarCount(int tier, float fill);
    Coroutine PlayProgress();
    Coroutine MoveTracker();
    void PlaceTrackerOn(const PassRewardCard& card, float fill);
    void PlaceTrackerStatic();
    void ScrollToTier(int tier, float seconds);
    bool isLastTierFullyCompleted() const;
    /// The screen's own name of a motion of its bar or tracker, "SeasonPassScreenProgressionTrackerOut".
    std::string ClipName(std::string_view motion) const;

    std::unique_ptr<PassView> m_pass;
    std::vector<Ref<PassRewardCard>> m_cards;
    std::vector<PassFillStep> m_fillSteps;
    int m_shownCount = -1;
    Ref<ScrollView> m_scrollView;
    Ref<Object> m_tracker;
    Ref<Animator> m_trackerAnimator;
    Ref<Graphic> m_progressFill;
    Ref<Text> m_progressText;
    Ref<Text> m_tierText;
};

} // namespace rummage
