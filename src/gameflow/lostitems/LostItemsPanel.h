// What giving the level up would cost, page by page: a challenge, the items, the streaks (see LostItemsHooks.h).
// A popup holds the piece <LostItems/>, and closes only once TryPlayNext has no page left.
#pragma once

#include "engine/scene/Component.h"
#include "gameflow/lostitems/LostItemsHooks.h"

#include <deque>

namespace rummage {

class Animator;

class LostItemsPanel : public Component {
public:
    using LostItemsType = rummage::LostItemsType;
    enum class Phase { NONE, CHALLENGES, REGULAR, CROWN_RUSH, HOLIDAY_CHALLENE };

    /// The child of an entry's slot that draws entries of that kind.
    static std::string_view IconOf(LostItemsType type);

    /// Further entries are counted but not shown.
    static constexpr size_t MAX_LOST_ITEMS = 4;

    /// Where a streak of that level stands in a state that drains it from level 4 to nothing, as normalised time.
    static float StreakPose(int level) { return level >= 1 && level <= 4 ? 1 - static_cast<float>(level) / 4 : 1; }

    /// Takes stock and shows the first page.
    void OnShow(int pearlsCollected, int coinsCollected);
    /// The same, with the counts of the last OnShow.
    void Refresh();
    int itemsCount() const;

    /// Turns to the next page; false when there is none.
    bool TryPlayNext(bool firstStep = false);
    /// Shows the current page at rest, as after another popup has covered it.
    void SetToPhaseAndPause();

    /// The streaks' page lets each illustration run, in real time, once the page is in.
    void ShowWinStreakAnimDelayed(float delay);
    /// The pinata party waits for a whole turn of the page even when its page is the first.
    void ShowBatStreakAnimDelayed();
    /// The multiplier runs down a step each fifth of its state, from where it stands to x2.
    void ShowStarRiseAnimDelayed(float delay);

private:
    void OnCreate() override;
    void InitLostItems();
    void CreateOrderedPhases();
    void FillLostItems();
    void FillIllustrations();
    void PoseAt(std::string_view state, float normalizedTime);
    void Turn(std::string_view state);
    /// Lets the illustration of that streak run after `delay` seconds of real time.
    void RunStreakDelayed(std::string_view feature, float delay);
    /// Which of the page's titles shows, and whether the challenge level's rewards stand for the items.
    void ShowChallengeLevelParts(bool isLastPage);

    int m_pearlsCollected = 0;
    int m_coinsCollected = 0;
    std::optional<LostProgress> m_challenge;
    std::optional<LostChallengeLevel> m_challengeLevel;
    std::vector<LostItem> m_lostItems;
    std::vector<LostProgress> m_streaks;
    /// The feature of each of m_streaks.
    std::vector<std::string> m_streakFeatures;

    /// Still to show.
    std::deque<Phase> m_phases;
    Phase m_currentPhase = Phase::NONE;
    Ref<Animator> m_animator;
    /// By feature.
    std::vector<std::pair<std::string, Ref<Animator>>> m_streakAnimators;
};

} // namespace rummage
