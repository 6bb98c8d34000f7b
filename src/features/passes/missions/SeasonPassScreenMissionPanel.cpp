/*
 * Drives the fold-out list as a small state machine. A button press enters OPEN or CLOSE, which
 * starts an animation, and Update waits for that clip's length before it swaps the buttons and
 * falls back to IDLE. UPDATE does its work at once: it fills the cards from the missions manager,
 * sorts them and goes on to IDLE within the same call. It is entered from Init and whenever the
 * manager announces a new draw.
 */
#include "features/passes/missions/SeasonPassScreenMissionPanel.h"

#include "base/Clock.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "features/events/common/Countdown.h"
#include "features/passes/missions/SeasonPassMissionCard.h"
#include "features/passes/missions/SeasonPassMissionsManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

namespace rummage {
namespace {

// A shown card with its two sort keys. The card pointer is borrowed for the length of
// UpdateMissionsCards.
struct Listed {
    SeasonPassMissionCard* card;
    bool isFinished;
    float ratio;
};

} // namespace

void SeasonPassScreenMissionPanel::Init()
{
    // Counts to the next draw, which brings new missions in with their pop.
    Bind<Countdown>("TimerText")->Follow([]() -> std::optional<TimeSpan> {
        const SeasonPassMissionsManager* missions = SeasonPassMissionsManager::existing();
        // Without the manager or the clock the countdown gets no value rather than zero, which
        // would read as a draw due now.
        return missions && Clock::isReady() ? std::optional(missions->TimeRemaining()) : std::nullopt;
    });
    m_openButton = Bind<Button>("OpenButton");
    m_closeButton = Bind<Button>("CloseButton");
    m_animator = Bind<Animator>("MissionsContainer");
    m_scrollView = Bind<ScrollView>("MissionsContainer/ScrollView");
    // Scrolling stays off while the list is folded or moving: the end of the opening animation
    // turns it on, and the start of closing turns it off.
    m_scrollView->setComponentEnabled(false);
    m_openButton->object().setActive(true);
    m_openButton->OnClick.Subscribe(this, [this] { SetState(State::OPEN); });
    m_closeButton->object().setActive(false);
    // Slots count from 0 and the scene's objects from 1, so slot 0 is SeasonPassMissionCard1.
    for (size_t slot = 0; slot < m_cards.size(); ++slot)
        m_cards[slot] = Find<SeasonPassMissionCard>(fmt::format("SeasonPassMissionCard{}", slot + 1));
    m_animationInDuration = m_animator->LengthOf("SeasonPassScreenMissionsIn");
    m_animationOutDuration = m_animator->LengthOf("SeasonPassScreenMissionsOut");
    SetState(State::UPDATE);
}

void SeasonPassScreenMissionPanel::OnEnable()
{
    // Subscribed just while enabled, so a draw announced in the meantime does not reach the panel.
    SeasonPassMissionsManager::OnMissionsRefreshRequested.Subscribe(
        this, &SeasonPassScreenMissionPanel::OnMissionsRefreshRequested);
}

void SeasonPassScreenMissionPanel::OnDisable()
{
    SeasonPassMissionsManager::OnMissionsRefreshRequested.Unsubscribe(this);
}

void SeasonPassScreenMissionPanel::OnMissionsRefreshRequested(bool withAnimation)
{
    // The flag must be set first, since SetState uses it and clears it before returning.
    m_updateWithAnimation = withAnimation;
    SetState(State::UPDATE);
}

void SeasonPassScreenMissionPanel::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    switch (state) {
    case State::UPDATE:
        UpdateMissionsCards();
        m_updateWithAnimation = false;
        SetState(State::IDLE);
        break;
    case State::OPEN: m_animator->Play("SeasonPassScreenMissionsIn"); break;
    case State::CLOSE:
        m_scrollView->setComponentEnabled(false);
        m_animator->Play("SeasonPassScreenMissionsOut");
        break;
    case State::IDLE: break;
    }
}

void SeasonPassScreenMissionPanel::Update()
{
    m_timer += Time::deltaTime();
    if (m_state == State::OPEN && m_timer >= m_animationInDuration) {
        m_openButton->object().setActive(false);
        m_closeButton->object().setActive(true);
        // Clearing first leaves a single handler on the button however often the list is opened;
        // the closing branch does the same for the other button.
        m_closeButton->OnClick.Clear();
        m_closeButton->OnClick.Subscribe(this, [this] { SetState(State::CLOSE); });
        m_scrollView->setComponentEnabled(true);
        SetState(State::IDLE);
    } else if (m_state == State::CLOSE && m_timer >= m_animationOutDuration) {
        m_openButton->object().setActive(true);
        m_closeButton->object().setActive(false);
        m_openButton->OnClick.Clear();
        m_openButton->OnClick.Subscribe(this, [this] { SetState(State::OPEN); });
        SetState(State::IDLE);
    }
}

void SeasonPassScreenMissionPanel::UpdateMissionsCards()
{
    const SeasonPassMissionsManager* missions = SeasonPassMissionsManager::existing();
    if (!missions)
        return;
    std::vector<Listed> listed;
    for (int slot = 0; slot < static_cast<int>(m_cards.size()); ++slot) {
        SeasonPassMissionCard* card = m_cards[slot].get();
        if (!card || missions->isEmpty(slot))
            continue;
        const SeasonPassMission& mission = missions->mission(slot);
        const int progress = missions->progress(slot);
        if (m_updateWithAnimation)
            card->RefreshWithUpdateAnimation(mission, progress);
        else
            card->Init(mission, progress);
        // An amount below 1 would divide by zero or turn the ratio negative, so it counts as 0.
        // Otherwise 2 of 5 gives 0.4.
        const float ratio = mission.amount < 1 ? 0 : static_cast<float>(progress) / mission.amount;
        listed.push_back({card, progress >= mission.amount, ratio});
    }
    // Ratios of 0.4 and 0.75 and a finished mission come out as 0.75, 0.4, finished. The sort is
    // stable, so equal missions keep the order of their slots.
    std::ranges::stable_sort(listed, [](const Listed& a, const Listed& b) {
        return a.isFinished != b.isFinished ? !a.isFinished : a.ratio > b.ratio;
    });
    for (size_t place = 0; place < listed.size(); ++place)
        listed[place].card->object().setSiblingIndex(static_cast<int>(place));
}

} // namespace rummage
