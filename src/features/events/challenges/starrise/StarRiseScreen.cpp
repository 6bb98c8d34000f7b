/*
 * Builds the ladder of milestone bars and plays the climb from the stars last seen to the current
 * ones. OnInit finds the climber and the scroll view and creates the bars, RefreshVisual puts
 * everything at the old star count, and OnArrived starts Climb if there are new stars. Climb
 * drives the bars and the climber with the same value frame by frame, then records the new count
 * in the profile. PlaceTracker serves both the resting position and the climb, so the two agree.
 */
#include "features/events/challenges/starrise/StarRiseScreen.h"

#include "app/audio/SoundEffectManager.h"
#include "base/Easing.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "features/events/challenges/starrise/StarRiseManager.h"
#include "features/events/challenges/starrise/StarRiseProgressBarWithReward.h"
#include "features/events/common/Countdown.h"
#include "profile/Profile.h"
#include "profile/events/ProfileChallenges.h"

#include <algorithm>
#include <fmt/core.h>

#include <utility>

namespace rummage {
namespace {

StarRiseManager& starRise()
{
    return StarRiseManager::instance();
}

ProfileStarRise& saved()
{
    return Profile::instance().starRise();
}

} // namespace

void StarRiseScreen::OnInit()
{
    EventScreen::OnInit();
    m_tracker = Bind("StarRisePlayerTracker");
    m_trackerAnimator = m_tracker->Get<Animator>();
    m_scrollView = Bind<ScrollView>("ScrollViewProgressBar");
    // Held at zero, so the countdown does not go negative once the time has run out.
    Bind<Countdown>("TimerText")->Follow([] { return std::max(starRise().timeRemaining(), TimeSpan()); });
    BuildBars();
    m_scrollView->OnScrolled.Subscribe(this, &StarRiseScreen::MoveBackground);
}

bool StarRiseScreen::hasEnded() const
{
    return !starRise().isActive() || starRise().timeRemaining() <= TimeSpan();
}

void StarRiseScreen::MoveBackground()
{
    // The sky travels its own height less the view's over the whole of the ladder.
    Object& background = *Bind("ScrollViewBackground/Background");
    const float travel
        = background.Get<RectTransform>()->height() - Bind<RectTransform>("ScrollViewBackground")->height();
    // The ladder's elastic pull past either end leaves the sky where it is.
    const float scrolled = std::clamp(m_scrollView->normalizedPosition(VERTICAL), 0.f, 1.f);
    // With a sky of 3000 and a view of 2000, a half scroll puts the sky at -500. A sky shorter
    // than its view has no travel and stays at 0.
    background.Get<RectTransform>()->setAnchoredPosition({0, -scrolled * std::max(travel, 0.f)});
}

void StarRiseScreen::BuildBars()
{
    Object& content = m_scrollView->content().object();
    const int count = starRise().totalMilestones();
    // Runs from the highest milestone down, which gives m_bars its top-first order; index is the
    // rung and position the place on screen.
    for (int index = count - 1; index >= 0; --index) {
        const Ref<StarRiseProgressBarWithReward> bar
            = Templates::Instantiate<StarRiseProgressBarWithReward>("StarRiseProgressBar", content);
        if (!bar)
            continue;
        const int position = static_cast<int>(m_bars.size());
        bar->object().setName(fmt::format("ProgressBar_{}", position));
        // If the cap were 5 with 7 milestones, the bars from the top would ask for 5, 4, 3, 2, 1,
        // 0 and -1 balloons; the tracker raises the last two to 1. The bars start at the previous
        // stars, so the climb can complete them.
        bar->Init({.index = index,
                      .balloonCount = std::min(StarRiseManager::MAX_BALLOON_AMOUNT, count) - position,
                      .acceptsInput = [this] { return IsInputEnabled(); },
                      .onPresentClicked = [this](StarRiseProgressBarWithReward& shown) { HideOtherTooltips(shown); }},
            static_cast<float>(saved().previousStars));
        m_bars.push_back(bar);
    }
}

bool& StarRiseScreen::showedTutorial()
{
    return saved().tutorialShown;
}

void StarRiseScreen::RefreshVisual()
{
    for (int i = 1; i <= StarRiseManager::MAX_STARS_MULTIPLIER; ++i)
        Bind(fmt::format("MultiplierContainer{:02}", i))->setActive(i == starRise().multiplier());
    ShowComplete(false);
    // The climber stays for a climb still to be played even when no rewards remain, so that the
    // last stretch can be seen.
    m_tracker->setActive(
        !m_bars.empty() && (saved().previousStars != saved().currentStars || starRise().CanContinueProgressRewards()));
    // The bars have just been built or changed, so the layout is settled before the climber is
    // placed and the view is centred on it.
    Layout::Update();
    PlaceTracker(static_cast<float>(saved().previousStars));
}

void StarRiseScreen::OnArrived()
{
    // The first visit explains the event in a bubble; the rules wait for the info button.
    if (!std::exchange(saved().tutorialShown, true)) {
        Profile::Save();
        ShowTooltip();
    }
    // With no bars or no new stars there is nothing to play, and the screen goes idle at once.
    if (m_bars.empty() || saved().previousStars >= saved().currentStars)
        return BecomeIdle();
    StartCoroutine(Climb());
}

Coroutine StarRiseScreen::Climb()
{
    const float from = static_cast<float>(saved().previousStars);
    const float to = static_cast<float>(saved().currentStars);
    // The take-off belongs to a climb from the very bottom; later climbs go straight to the move.
    if (saved().previousStars == 0) {
        SoundEffectManager::Play("starRiseTakeOff");
        co_await m_trackerAnimator->PlayToEnd("TakeOff");
    }
    SoundEffectManager::Play("starRiseMove");
    m_trackerAnimator->Play("Move");
    // The climb lasts as long as the climber's move.
    const float duration = m_trackerAnimator->LengthOf("StarRisePlayerTrackerMove");
    float last = from;
    for (float time = 0; time < duration; time += Time::deltaTime()) {
        const float stars = Easing::Apply(from, to, time, duration, Easing::IN_OUT_SINE);
        // Each bar gets both this frame's stars and the last frame's, so a target that falls
        // between two frames is still noticed.
        for (const Ref<StarRiseProgressBarWithReward>& bar : m_bars)
            bar->UpdateProgress(stars, last);
        PlaceTracker(stars);
        last = stars;
        co_await NextFrame();
    }
    // The loop stops short of the exact end value, so this last step completes a milestone whose
    // target equals the final count.
    for (const Ref<StarRiseProgressBarWithReward>& bar : m_bars)
        bar->UpdateProgress(to, last);
    PlaceTracker(to);
    // Recorded after the climb: if the coroutine is cut short before this point, the old count
    // stands and the climb is played again.
    saved().previousStars = saved().currentStars;
    Profile::Save();
    if (!starRise().CanContinueProgressRewards()) {
        ShowComplete(true);
        m_trackerAnimator->Play("Fly");
        SoundEffectManager::Play("starRaiseEnd");
    } else {
        m_trackerAnimator->Play("Idle");
    }
    BecomeIdle();
}

void StarRiseScreen::PlaceTracker(float stars)
{
    if (m_bars.empty())
        return;
    // The search goes from the top, so a value that two neighbouring bars both accept goes to the
    // upper one. If none accepts it, the top bar is used.
    const auto holds = std::ranges::find_if(m_bars, [stars](const auto& bar) { return bar->IsWithinMilestone(stars); });
    StarRiseProgressBarWithReward& bar = holds != m_bars.end() ? **holds : *m_bars.front();
    if (m_tracker->parent() != &bar.track())
        m_tracker->SetParent(bar.track());
    RectTransform& rect = *m_tracker->Get<RectTransform>();
    // The anchor is the same fraction that fills the bar, which keeps the climber level with the
    // edge of the fill.
    rect.AnchorTo(VERTICAL, bar.progressForStars(stars));
    rect.setAnchoredPosition({0, 0});
    m_scrollView->CenterOn(rect);
}

void StarRiseScreen::OnEventButtonClicked(const std::string& name)
{
    if (name == "TimerContainer")
        ShowTooltip();
}

void StarRiseScreen::ShowTooltip()
{
    Object& tooltip = *Bind("Tooltip");
    tooltip.setActive(true);
    tooltip.Get<Animator>()->Play("Show");
}

void StarRiseScreen::ShowComplete(bool complete)
{
    Bind("CompleteContainerBack")->setActive(complete);
    Bind("CompleteContainerFront")->setActive(complete);
}

void StarRiseScreen::HideOtherTooltips(const StarRiseProgressBarWithReward& shown)
{
    for (const Ref<StarRiseProgressBarWithReward>& bar : m_bars) {
        if (bar.get() != &shown)
            bar->HideTooltip();
    }
}

} // namespace rummage
