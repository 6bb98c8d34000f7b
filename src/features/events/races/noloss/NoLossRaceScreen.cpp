/*
 * Draws the five lanes and settles a finished race as the player leaves. OnShow takes the racers
 * and the outcome once, and the lanes and the way out follow that copy even if the race moves on
 * meanwhile. CloseWithAction serves the close button, the back key and the lanes: a race that was
 * not over just closes, a won one goes through ClaimRewards, PayPrize and OnClaimRewardsEnded, and
 * a lost one is reset by AfterPopupClosedOnFinish. m_canClose guards the fade against a second
 * start, and m_isPrizeDue lets the prize be paid once.
 */
#include "features/events/races/noloss/NoLossRaceScreen.h"

#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "app/windows/transitions/Fader.h"
#include "base/Clock.h"
#include "economy/overlays/RewardOverlay.h"
#include "economy/rewards/RewardManager.h"
#include "engine/graphics/Text.h"
#include "engine/ui/pointer/Input.h"
#include "engine/values/Checked.h"
#include "features/events/common/Countdown.h"
#include "features/events/races/noloss/NoLossRaceElement.h"
#include "profile/Profile.h"
#include "profile/SaveAsOne.h"
#include "profile/events/ProfileRaces.h"

namespace rummage {
namespace {

using Status = NoLossRaceStatus;
using ETooltipPosition = NoLossRaceElement::ETooltipPosition;

constexpr float FADE_DURATION = 0.25f;
/// Opponents may still be joining this long after the race began, seconds.
constexpr double JOINING_TIME = 10;

NoLossRaceManager& Race()
{
    return NoLossRaceManager::instance();
}

ProfileNoLossRace& Entry()
{
    return NoLossRaceManager::entry();
}

// Lane 0 is the player's because GetPlayers puts the player first; lane 3, say, is
// "NoLossRaceElementOpponent3". The names must match the objects that Bind looks up.
std::string LaneName(int lane)
{
    return lane == 0 ? "NoLossRaceElementPlayer" : "NoLossRaceElementOpponent" + std::to_string(lane);
}

// With five lanes HALF is 2: lanes 0 and 1 get RIGHT, lane 2 gets MIDDLE, lanes 3 and 4 get LEFT.
ETooltipPosition TooltipSide(int lane)
{
    constexpr int HALF = NoLossRaceScreen::NUM_OF_BOTS / 2;
    return lane < HALF ? ETooltipPosition::RIGHT : lane == HALF ? ETooltipPosition::MIDDLE : ETooltipPosition::LEFT;
}

} // namespace

void NoLossRaceScreen::OnInit()
{
    m_countdown = Bind<Countdown>("TimerText");
    Race().OnStatusChanged.Subscribe(this, &NoLossRaceScreen::OnRaceChanged);
    for (int lane = 0; lane < NUM_OF_BOTS; ++lane) {
        m_playersElement[lane] = Bind<NoLossRaceElement>(LaneName(lane));
        m_playersElement[lane]->Init(lane == 0, {this, &NoLossRaceScreen::CloseWithAction}, TooltipSide(lane));
    }
}

void NoLossRaceScreen::OnShow(const Params& /*params*/)
{
    Fader::instance().FadeIn(FADE_DURATION);
    SoundEffectManager::Play("noLossRaceLoop", {.loop = true});
    NoLossRaceElement::canPlayMoveSound = true;
    m_canClose = true;
    // Held for the whole visit: a race that ends with the screen open still closes like a running
    // one, and its result waits for the next showing.
    m_isRaceOver = Race().status() == Status::OVER;
    // Taken now: the clock may be lost before the player closes a won race.
    m_isWinToClaim = m_isRaceOver && Entry().isUserWin;
    Bind("InfoButton")->setActive(!m_isRaceOver);
    m_players = Race().GetPlayers();
    OnShowPlayersUI();
    if (!Entry().popupEverShown) {
        for (size_t i = 0; i < m_players.size() && i < m_playersElement.size(); ++i) {
            if (m_players[i].rank == 0)
                m_playersElement[i]->PlayTooltip(true);
        }
    }
    UpdateTimer();
    UpdateStrings();
    Entry().popupEverShown = true;
    Profile::Save();
}

void NoLossRaceScreen::OnShowPlayersUI()
{
    // A copy, since SaveLastShownProgression clears the saved list before the emptiness test at
    // the end reads it.
    const std::vector<int> lastShown = Entry().lastProgressShown;
    for (size_t i = 0; i < m_players.size() && i < m_playersElement.size(); ++i) {
        // With 2 saved and a score of 5 the lane is given 2 and 5; with nothing saved it is given
        // 5 twice and has no distance to cover.
        const int last = i < lastShown.size() ? lastShown[i] : m_players[i].score;
        m_playersElement[i]->OnShow(m_players[i], last, Entry().target, m_isRaceOver);
    }
    SaveLastShownProgression();
    if (lastShown.empty())
        hideRandomPlayers();
}

void NoLossRaceScreen::SaveLastShownProgression()
{
    Entry().lastProgressShown.clear();
    for (const NoLossRacePlayer& player : m_players)
        Entry().lastProgressShown.push_back(player.score);
    Profile::Save();
}

// Hides the last racers of the list, not random ones: with five racers and 2 to hide, lanes 4 and
// 3 go. Stopping at j < count keeps lane 0, the player's, in view, and a racer in first place is
// skipped.
void NoLossRaceScreen::hideRandomPlayers()
{
    if (!Clock::isReady() || m_players.empty())
        return;
    if ((Clock::utcNow() - Entry().startTime).totalSeconds() >= JOINING_TIME)
        return;
    const int count = static_cast<int>(std::ssize(m_players));
    for (int j = 1; j <= Race().GetNumOfBotsToHide() && j < count; ++j) {
        const int index = count - j;
        if (m_players[index].rank != 0 && index < NUM_OF_BOTS)
            m_playersElement[index]->HideElement();
    }
}

void NoLossRaceScreen::UpdateTimer()
{
    // Without the clock the text stays as it is.
    const Status status = Race().status();
    if (status == Status::OVER) {
        m_countdown->Finish(StringManager::GetString("noLossRaceEventScreenFinish"));
    } else if (status == Status::PENDING || status == Status::ACTIVE) {
        // The status is read at each call because it may change later. Outside these two statuses
        // the answer is nothing, as timeLeft would give a zero that looks like a finished
        // countdown.
        m_countdown->Follow([] {
            const Status now = Race().status();
            return now == Status::PENDING || now == Status::ACTIVE ? std::optional(Race().timeLeft()) : std::nullopt;
        });
    }
}

void NoLossRaceScreen::OnRaceChanged()
{
    // An event that ends under the screen with no race of the player's in it leaves nothing to show.
    const Status status = Race().status();
    // Close and not CloseWithAction, as there is nothing to pay or reset. While a prize is being
    // claimed m_canClose is false, so a status change from the reset in PayPrize cannot take the
    // screen away under the overlay.
    if (status == Status::NON_ACTIVE || status == Status::LOCKED)
        Close();
    else
        UpdateTimer();
}

void NoLossRaceScreen::UpdateStrings()
{
    std::string info;
    if (m_isRaceOver)
        info = StringManager::GetString(m_isWinToClaim ? "noLossRaceEventScreenWin" : "noLossRaceEventScreenLoss");
    else if (Race().status() == Status::ACTIVE)
        info = StringManager::FormatString("noLossRaceEventScreenStart", Entry().target);
    // A race that waits for its start has nothing to say, and no empty panel says it.
    Bind("InfoPanel")->setActive(!info.empty());
    Bind<Text>("InfoText")->setText(info);
    Bind<Text>("RaceLevelText")->setText(std::to_string(int64_t{Entry().tieridx} + 1));
}

void NoLossRaceScreen::Update()
{
    if (Input::TakeBack())
        OnButtonClicked("CloseButton");
}

void NoLossRaceScreen::OnButtonClicked(const std::string& name)
{
    if (name == "InfoButton") {
        SetTooltipsState(false);
        PopupManager::instance().Show("noLossRaceStart", {this, [this] { SetTooltipsState(true); }});
    } else if (name == "CloseButton") {
        CloseWithAction();
    }
}

void NoLossRaceScreen::SetTooltipsState(bool active)
{
    for (const Ref<NoLossRaceElement>& lane : m_playersElement)
        lane->SetTooltipActive(active);
}

void NoLossRaceScreen::CloseWithAction()
{
    if (!m_isRaceOver)
        return Close();
    // The won race is reset with the claim: a reset now would move the tier on and leave the prize unpaid.
    if (m_isPrizeDue)
        return;
    if (std::exchange(m_isWinToClaim, false))
        return ClaimRewards();
    // Closing first uses up m_canClose, so a status change from the reset that follows cannot
    // start a second fade.
    Close();
    AfterPopupClosedOnFinish();
}

void NoLossRaceScreen::ClaimRewards()
{
    m_canClose = false;
    m_isPrizeDue = true;
    // GetRewards rolls the table anew at each call, so the roll is kept: the overlay must show
    // exactly what PayPrize pays.
    m_prize = Race().GetRewards(Entry().tieridx);
    // Gathered before the reset moves the tier and clears the race. A win at tieridx 1 with rank 0
    // reports raceTier 2 and raceResult 1.
    m_prizeParameters = Json::Object(
        {{"raceTier", int64_t{Entry().tieridx} + 1}, {"raceId", Entry().startTime.ToString("yyyyMMddHHmm")},
            {"raceResult", int64_t{Race().GetUserRank(false)} + 1}});
    if (!m_rewardOverlayNoLossRaceGift)
        m_rewardOverlayNoLossRaceGift = RewardOverlay::Create(*Bind("RewardOverlayPanel"), REWARD_OVERLAY_PREFAB_PATH);
    // The overlay only shows the prize, which is paid at the claim; one that has nothing to show ends at once.
    m_rewardOverlayNoLossRaceGift->Animate(m_prize,
        {.rewardName = "noLossRace",
            .endCallback = {this, &NoLossRaceScreen::OnClaimRewardsEnded},
            .showFeedback = false,
            .executeCBBeforeFeedback = true,
            .partsName = "NoLossRaceChest",
            .titleText = StringManager::GetString("rewardOverlayNoLossRaceTitle"),
            .onlyVisual = true,
            .subtitleText = StringManager::GetString("rewardOverlayDefaultSubtitle"),
            .afterClaimCallback = {this, &NoLossRaceScreen::PayPrize}});
}

// Called both at the claim and at the overlay's end; whichever comes first takes m_isPrizeDue and
// pays, and the other does nothing.
void NoLossRaceScreen::PayPrize()
{
    if (!std::exchange(m_isPrizeDue, false))
        return;
    // One save holds the prize and the race's reset, so that a kill in between neither loses nor repeats it.
    SaveAsOne([this] {
        RewardManager::instance().Claim(m_prize, "noLossRace", m_prizeParameters);
        Race().ResetRace(Entry().isUserWin);
        Race().RefreshStatus();
    });
}

void NoLossRaceScreen::OnClaimRewardsEnded()
{
    PayPrize();
    // ClaimRewards took away the permission to close; unless it is given back here, Close does
    // nothing and the screen stays.
    m_canClose = true;
    Close();
}

void NoLossRaceScreen::AfterPopupClosedOnFinish()
{
    Race().ResetRace(Entry().isUserWin);
    Race().RefreshStatus();
    Entry().shouldShowStartPopup = true;
    Profile::Save();
}

void NoLossRaceScreen::Close()
{
    if (!std::exchange(m_canClose, false))
        return;
    Fader::instance().FadeOut(FADE_DURATION, {this, [] {
                                                  ScreenManager::instance().Back();
                                                  SoundEffectManager::Stop();
                                              }});
}

} // namespace rummage
