/*
 * Binds a lane's parts once in Init, takes a racer's data in OnShow, and moves the icon from
 * Update. The first pass of HandlePosition places the icon at the old score and lets
 * TryInitAnimation choose between a trip and an idle clip; later passes carry it along until
 * OnAnimFinished settles the score text and the banner. Init must come before OnShow, which uses
 * the bound parts, and Update does nothing until OnShow has set a racer. The speedup sequence
 * begun with a trip is closed by EndSpeedup, on arrival or on disable.
 */
#include "features/events/races/noloss/NoLossRaceElement.h"

#include "app/TimeScalerManager.h"
#include "app/audio/SoundEffectManager.h"
#include "economy/rewards/TooltipRewards.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/values/Checked.h"
#include "engine/values/Format.h"
#include "engine/values/Random.h"
#include "profile/events/ProfileRaces.h"
#include "social/SeasonPassGoldenText.h"
#include "social/TeamBadgeElement.h"

#include <glm/gtx/norm.hpp>

#include <cmath>

namespace rummage {
namespace {

/// Seconds that the leader's tooltip waits on the very first visit, beyond its own delay.
constexpr float FTUE_TOOLTIP_DELAY = 3;

// The tolerance grows with the values, about 0.0005 around 500, and its tiny floor lets two zeros
// count as equal, since the comparison is strict.
bool IsNear(float a, float b)
{
    const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::min());
    return std::abs(a - b) < tolerance;
}

// Whole units, with halves going to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Both the
// target and the moving position pass through here, so the icon lands exactly on its end.
float RoundedY(double y)
{
    return static_cast<float>(RoundHalfEven(y));
}

} // namespace

void NoLossRaceElement::Init(bool isUser, Callback<> closeCB, ETooltipPosition tooltipPos)
{
    m_firstPlaceInfo = Bind("FirstPlaceInfo");
    m_progressObject = Bind("PlayerIcon");
    m_firstPlaceUserWon = Bind("FirstPlaceWon");
    m_firstPlaceBotWon = Bind("FirstPlaceLost");
    m_trailEndPos = Bind("ProgressEnd");
    m_trailWinEndPos = Bind("ProgressWinEnd");
    m_trailStartPos = Bind("ProgressStart");
    m_scoreText = Bind<Text>("ScoreText");

    // The prefab holds both info groups; one is switched on, and the prefix makes the name and
    // badge lookups below go to that same group.
    const Ref<Object> playerInfo = Bind("PlayerInfo");
    const Ref<Object> opponentInfo = Bind("OpponentInfo");
    playerInfo->setActive(isUser);
    opponentInfo->setActive(!isUser);
    const std::string info = isUser ? "PlayerInfo/" : "OpponentInfo/";
    m_nameText = Bind<Text>(info + "Name");
    m_teamBadge = Bind<TeamBadgeElement>(info + "TeamBadge");
    m_noTeamBadge = Bind(info + "NoTeamBadge");

    m_progressAnimator = m_progressObject->GetInChildren<Animator>();
    m_mainAnimator = object().GetInChildren<Animator>();

    // A tap on the leader's icon or on a bot's winning banner replays the tooltip without the
    // first-visit wait; only the user's own banner closes the screen.
    const auto playTooltip = [this] { PlayTooltip(false); };
    m_firstPlaceInfo->Get<Button>()->OnClick.Subscribe(this, playTooltip);
    m_firstPlaceBotWon->Get<Button>()->OnClick.Subscribe(this, playTooltip);
    m_firstPlaceUserWon->Get<Button>()->OnClick.Subscribe(this, [closeCB] { closeCB(); });
    InitTooltip(tooltipPos);
}

// Keeps the one tooltip that opens to the asked side and fills it with the prizes of the tier
// saved at this moment.
void NoLossRaceElement::InitTooltip(ETooltipPosition tooltipPos)
{
    const Ref<Object> left = Bind("TooltipLeft");
    const Ref<Object> right = Bind("TooltipRight");
    const Ref<Object> center = Bind("TooltipCenter");
    left->setActive(tooltipPos == ETooltipPosition::LEFT);
    right->setActive(tooltipPos == ETooltipPosition::RIGHT);
    center->setActive(tooltipPos == ETooltipPosition::MIDDLE);
    m_tooltip = tooltipPos == ETooltipPosition::LEFT ? left : tooltipPos == ETooltipPosition::RIGHT ? right : center;
    m_tooltipTweener = m_tooltip->GetInChildren<TooltipRewards>();
    // Remembered because PlayTooltip overwrites the delay; adding to the current value instead
    // would make the wait grow with each first-visit play.
    m_tweenerOrigDelay = m_tooltipTweener->initialDelay();
    m_tooltipTweener->Init(NoLossRaceManager::instance().GetRewards(NoLossRaceManager::entry().tieridx));
}

void NoLossRaceElement::OnShow(const NoLossRacePlayer& player, int lastProgress, int target, bool isRaceOver)
{
    m_player = player;
    m_lastProgress = lastProgress;
    // A cleared race has a target of 0, and GetPositionByProgress divides by this.
    m_target = std::max(target, 1);
    m_isRaceOver = isRaceOver;
    // Picked once per showing, so the idle clip after a trip has the same number as the one a
    // resting icon would play.
    m_pickedIdleNum = Random::shared().Range(1, 3);
    m_isHiden = false;
    // Stays hidden until HandlePosition has put it at the old score, so it isn't seen at a stale
    // place first.
    m_progressObject->setActive(false);

    SeasonPassGoldenText::Dress(*m_nameText, player.name, player.isUser && SeasonPassGoldenText::IsLocalPlayerGolden());
    m_teamBadge->setActive(player.inTeam);
    m_noTeamBadge->setActive(!player.inTeam);
    if (player.inTeam)
        m_teamBadge->ChangeBadge(player.badge);
    // With a trip still to come, say from 4 to 5, the banner waits for OnAnimFinished; only an
    // unchanged score shows it at once.
    UpdateWinnerIcon(isRaceOver && lastProgress == player.score);
    m_scoreText->setText(std::to_string(lastProgress));
}

// Ranks count from 0. The banner needs both first place and a full score: a race that ran out of
// time with the leader at 6 of 10 shows neither a banner nor the prize button.
void NoLossRaceElement::UpdateWinnerIcon(bool showEndPanels)
{
    const bool isLeader = m_player->rank == 0;
    const bool hasFinished = isLeader && m_player->score == m_target;
    m_firstPlaceBotWon->setActive(showEndPanels && hasFinished && !m_player->isUser);
    m_firstPlaceUserWon->setActive(showEndPanels && hasFinished && m_player->isUser);
    m_firstPlaceInfo->setActive(isLeader && !showEndPanels);
    if (showEndPanels && hasFinished) {
        m_mainAnimator->Play("NoLossRaceElementWin");
        SoundEffectManager::Play("noLossRaceBannerIn");
    }
}

// Switches off the icon's parent rather than the icon, because HandlePosition turns the icon
// itself on again. The flag keeps TryInitAnimation from playing an idle clip here.
void NoLossRaceElement::HideElement()
{
    m_isHiden = true;
    m_progressObject->parent()->setActive(false);
    m_teamBadge->setActive(false);
    m_noTeamBadge->setActive(false);
    m_nameText->setActive(false);
}

void NoLossRaceElement::SetTooltipActive(bool active)
{
    m_tooltip->setActive(active);
}

void NoLossRaceElement::PlayTooltip(bool isFtue)
{
    m_tooltipTweener->setInitialDelay(m_tweenerOrigDelay + (isFtue ? FTUE_TOOLTIP_DELAY : 0));
    m_tooltipTweener->Animate();
}

// Only y is worked out; x and z stay the icon's own. With the start at 0 and ProgressEnd at 200, 5
// of 10 gives 100, while 10 of 10 goes to ProgressWinEnd instead.
Vec3 NoLossRaceElement::GetPositionByProgress(int progress) const
{
    const float fraction = Divide(static_cast<float>(progress), static_cast<float>(m_target));
    const Object& end = fraction >= 1 ? *m_trailWinEndPos : *m_trailEndPos;
    const float startY = m_trailStartPos->localPosition().y;
    Vec3 position = m_progressObject->localPosition();
    position.y = RoundedY(startY + fraction * (end.localPosition().y - startY));
    return position;
}

void NoLossRaceElement::Update()
{
    if (!m_player)
        return;
    if (std::exchange(m_skipOneUpdate, false))
        return;
    HandlePosition();
}

void NoLossRaceElement::HandlePosition()
{
    // The first pass only places the icon and prepares the trip; movement begins on a later
    // update.
    if (!std::exchange(m_positionInitialized, true)) {
        m_progressObject->setActive(true);
        m_progressObject->setLocalPosition(GetPositionByProgress(m_lastProgress));
        TryInitAnimation();
        return;
    }
    // Nothing moves while the end is still all zeros or once the icon stands on it. The second
    // check also keeps OnAnimFinished from running again on later updates.
    if (glm::length2(m_animEndPos) < 1e-10f || IsNear(m_progressObject->localPosition().y, m_animEndPos.y))
        return;
    if (DateTime::Now() < m_timeToStartMoving)
        return;
    if (std::exchange(canPlayMoveSound, false))
        SoundEffectManager::Play("noLossBoatMove");

    // The trip runs on frame time, unlike the wait before it, which goes by the clock. The cap at
    // 1 stops a long frame from overshooting.
    m_progressAnimationTimer += Time::deltaTime();
    const float progress = std::min(m_progressAnimationTimer / PROGRESSION_TIME, 1.f);
    Vec3 position = m_progressObject->localPosition();
    position.y = RoundedY(m_animStartPos.y + (m_animEndPos.y - m_animStartPos.y) * progress);
    m_progressObject->setLocalPosition(position);
    // The number follows the icon both ways: from 3 to 4 it reads 3 until the end, and from 4 down
    // to 0 it reads 3 a quarter of the way.
    const float shown
        = progress * static_cast<float>(m_player->score - m_lastProgress) + static_cast<float>(m_lastProgress);
    m_scoreText->setText(std::to_string(FloorToInt(shown)));
    // Rounding can bring the icon to its end slightly before the time is up, so the text may still
    // lag; OnAnimFinished writes the exact score.
    if (IsNear(position.y, m_animEndPos.y))
        OnAnimFinished();
}

void NoLossRaceElement::TryInitAnimation()
{
    m_animStartPos = m_progressObject->localPosition();
    m_animEndPos = GetPositionByProgress(m_player->score);
    if (!IsNear(m_animEndPos.y, m_animStartPos.y)) {
        constexpr std::string_view START = "NoLossRacePlayerIconProgressStart";
        // Movement waits for the whole start clip, so the icon doesn't slide while it is still
        // playing.
        m_timeToStartMoving = DateTime::Now().AddSeconds(m_progressAnimator->LengthOf(START));
        m_progressAnimator->Play(START);
        m_isTravelling = true;
        TimeScalerManager::instance().OnSpeedupSequenceStarted();
    } else if (!m_isHiden) {
        m_progressAnimator->Play(Format("NoLossRacePlayerIconIdle0{0}", m_pickedIdleNum));
    }
}

void NoLossRaceElement::OnAnimFinished()
{
    m_progressAnimator->Play("NoLossRacePlayerIconProgressEnd", this,
        [this] { m_progressAnimator->Play(Format("NoLossRacePlayerIconIdle0{0}", m_pickedIdleNum)); });
    m_scoreText->setText(std::to_string(m_player->score));
    UpdateWinnerIcon(m_isRaceOver);
    EndSpeedup();
}

void NoLossRaceElement::OnDisable()
{
    // A lane that goes mid-travel must not leave a later tap speeding the game up.
    EndSpeedup();
}

void NoLossRaceElement::EndSpeedup()
{
    // At the end of a run the managers may be gone before the screen.
    auto* scaler = TimeScalerManager::existing();
    // Clearing the flag while reading it lets each started sequence end once, even when arrival is
    // followed by a disable.
    if (std::exchange(m_isTravelling, false) && scaler)
        scaler->OnSpeedupSequenceEnded();
}

} // namespace rummage
