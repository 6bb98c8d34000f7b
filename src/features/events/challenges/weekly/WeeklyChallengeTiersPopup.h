// "weeklyChallengeTiers": the running challenge's illustration and title, its bar, the time left and the ladder of all
// tiers, the final one on top. The first time, the ladder scrolls from the final prize down to the current tier.
#pragma once

#include "app/windows/Popup.h"
#include "engine/values/DateTime.h"
#include "features/events/challenges/weekly/WeeklyTitleDress.h"

#include <optional>

namespace rummage {

class ScrollView;
class WeeklyChallengeProgress;

/// One rung of the ladder.
class WeeklyChallengeTierElement : public Component {
public:
    static constexpr std::string_view TEMPLATE = "WeeklyChallengeTierElement";

    static Ref<WeeklyChallengeTierElement> Create(Object& parent);
    void Init(const std::string& reward, int index, int currentTier, int tierCount);
};

class WeeklyChallengeTiersPopup : public Popup {
public:
    enum class FTUEState { NONE, SHOW_FINAL_REWARD, SCROLL, SCROLL_PAUSE };
    static constexpr float FTUE_SHOW_FINAL_REWARD_TIME = 0.5f;
    static constexpr float FTUE_SCROLL_TIME = 5;
    static constexpr float FTUE_SCROLL_PAUSE_TIME = 0.5f;

private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;
    void OnLanguageChanged(const std::string&) override { RefreshTitle(); }

    void Build();
    void RefreshTitle();
    void RefreshConnecting();
    /// Leads back once the challenge that it shows ends under it: the home panel then closes the week.
    void CloseAtTheEnd();

    Ref<WeeklyChallengeProgress> m_progress;
    Ref<ScrollView> m_scrollView;
    Ref<Object> m_elementContainer;
    WeeklyTitleDress m_titleDress;
    FTUEState m_ftueState = FTUEState::NONE;
    float m_ftueFrom = 0;
    float m_ftueTo = 0;
    float m_ftueTime = 0;
    /// The end of the challenge seen running while shown.
    std::optional<DateTime> m_endsAt;
};

} // namespace rummage
