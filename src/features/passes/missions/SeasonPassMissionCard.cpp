/*
 * Draws a mission with its counted progress, either at once or in the middle of a short shrink and
 * grow. Both ways end in RefreshUI, which sets the mission before the progress because the count's
 * text reads the stored goal.
 */
#include "features/passes/missions/SeasonPassMissionCard.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace rummage {
namespace {

constexpr float SHRINK_SECONDS = 0.12f;
constexpr float GROW_SECONDS = 0.18f;

} // namespace

void SeasonPassMissionCard::Init(const SeasonPassMission& mission, int amount)
{
    BindChildren();
    RefreshUI(mission, amount);
}

void SeasonPassMissionCard::RefreshUI(const SeasonPassMission& mission, int amount)
{
    BindChildren();
    RefreshStaticUI(mission);
    // A goal of 0 or less gives an empty bar instead of a division by zero. With a goal of 5, a
    // count of 2 fills 0.4, and 7 is held at 1.
    const float fill = mission.amount > 0 ? std::clamp(static_cast<float>(amount) / mission.amount, 0.f, 1.f) : 0;
    // The count is written as counted, past the goal too.
    SetProgress(fill, amount);
}

void SeasonPassMissionCard::RefreshWithUpdateAnimation(const SeasonPassMission& mission, int amount)
{
    // Two pops at once would both write the scale, and the older could bring back its older
    // mission.
    if (m_pop)
        StopCoroutine(m_pop);
    m_pop = StartCoroutine(Pop(mission, amount));
}

// The mission is taken by value because the coroutine runs on over later frames, when a caller's
// reference might be gone.
Coroutine SeasonPassMissionCard::Pop(SeasonPassMission mission, int amount)
{
    for (float time = 0; time < SHRINK_SECONDS; time += Time::deltaTime()) {
        object().setLocalScale(1 - time / SHRINK_SECONDS);
        co_await NextFrame();
    }
    // The loop may stop short of 0; setting it exactly hides the card while its content changes.
    object().setLocalScale(0);
    RefreshUI(mission, amount);
    for (float time = 0; time < GROW_SECONDS; time += Time::deltaTime()) {
        object().setLocalScale(time / GROW_SECONDS);
        co_await NextFrame();
    }
    object().setLocalScale(1);
}

} // namespace rummage
