/*
 * Shows on the home button how near the player is to the next star chest. Refresh picks the chest
 * icon and draws the ring without the stars still to be shown as collected. An event from the main
 * animator then starts FillRing, which moves the ring from there to the current score.
 */
#include "features/events/tournaments/star/StarTournamentButton.h"

#include "base/Easing.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/UIParticles.h"
#include "engine/scene/Time.h"
#include "engine/values/Checked.h"
#include "features/events/common/ProgressRing.h"
#include "features/events/tournaments/star/StarTournamentManager.h"
#include "home/HomePanel.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

constexpr float SPARK_MOVE_DURATION = 0.283f;

StarTournamentManager& Stars()
{
    return StarTournamentManager::instance();
}

/// The first chest that the player has not been given; 0 for none.
int NextChest()
{
    return Stars().hasStandings() ? Stars().GetChestAfter(Stars().entry().lastStarsCollected) : 0;
}

/// How far towards that chest the score was before its last `unseenStars`.
float ProgressBefore(int unseenStars)
{
    const std::vector<int> targets = Stars().chestsTarget();
    // Chests count from 1 and targets from 0. No chest gives index -1, which has no target, so the
    // progress is 0. With a score of 45, 15 of it unseen, and a target of 60, the result is 30 /
    // 60 = 0.5.
    const int* target = TryAt(targets, NextChest() - 1);
    return target ? Divide(static_cast<float>(Stars().entry().score - unseenStars), static_cast<float>(*target)) : 0;
}

} // namespace

void StarTournamentButton::Init()
{
    TournamentButton::Init();
    mainAnimator()->OnIntEvent.Subscribe(this, [this] {
        // The score may already be past the target, so the end of the movement is capped at a full
        // ring.
        if (NextChest() > 0)
            StartCoroutine(FillRing(ProgressBefore(collected()), std::min(1.f, ProgressBefore(0))));
    });
}

void StarTournamentButton::Refresh()
{
    const int nextChest = NextChest();
    Bind("StarTournamentProgressBarContainer")->setActive(nextChest > 0);
    for (int chest = 1; chest <= StarTournamentManager::CHEST_PRESENTS_AMOUNT; ++chest)
        Bind(fmt::format("PresentIcon0{}", chest))->setActive(chest == nextChest);
    // A ring in motion is left alone, or a refresh would throw it back to its starting point.
    if (!animating())
        setProgress(ProgressBefore(collected()));
    TournamentButton::Refresh();
}

void StarTournamentButton::Open(bool isAutoPopup)
{
    panel().ReportInteraction("button", "StarTournamentButton");
    TournamentButton::Open(isAutoPopup);
}

std::string_view StarTournamentButton::collectClip() const
{
    return Stars().GetCurrentChest() > 0 ? "CollectFull" : "Collect";
}

void StarTournamentButton::MoveToScreen()
{
    Bind("ProgressBarFullAnimation")->setActive(false);
    TournamentButton::MoveToScreen();
}

void StarTournamentButton::setProgress(float progress)
{
    ProgressRing::Show(*Bind<Graphic>("ProgressFill"), *Bind("SparkPivot"), progress);
}

Coroutine StarTournamentButton::FillRing(float from, float to)
{
    const Ref<UIParticles> spark = Bind<UIParticles>("Spark");
    spark->Play();
    for (float time = 0; time < SPARK_MOVE_DURATION; time += Time::deltaTime()) {
        setProgress(Easing::Apply(from, to, time, SPARK_MOVE_DURATION, Easing::IN_CUBIC));
        co_await NextFrame();
    }
    // The loop stops once the time is used up, usually between two frames, so the exact end is set
    // here.
    setProgress(to);
    spark->Stop();
    Bind("ProgressBarFullAnimation")->setActive(Stars().GetCurrentChest() > 0);
}

} // namespace rummage
