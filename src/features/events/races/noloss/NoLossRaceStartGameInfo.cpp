/*
 * Offers a race on the pre-game card and, once one runs, lists the racers by place. UpdateContent
 * decides from the race's status whether the card is up and which of its two halves shows. It runs
 * as the card is shown and again after a successful start, so the ranking is not refreshed in
 * between; Update only takes the card away. A start passes the nickname check and RaceEntry::Start
 * before any lives are paid.
 */
#include "features/events/races/noloss/NoLossRaceStartGameInfo.h"

#include "app/windows/PopupManager.h"
#include "economy/overlays/RewardReceiveFeedback.h"
#include "economy/rewards/RewardManager.h"
#include "engine/graphics/Text.h"
#include "features/events/common/Countdown.h"
#include "features/events/races/firsttry/FirstTryChallengeManager.h"
#include "features/events/races/noloss/NoLossRaceManager.h"
#include "features/events/races/windows/RaceEntry.h"
#include "home/HomePanel.h"
#include "social/TeamBadgeElement.h"

#include <algorithm>

namespace rummage {
namespace {

using Status = NoLossRaceStatus;

// In order of place, the first at index 0. Each name is both the root of its row's Bind paths and
// the button name by which OnButtonClicked knows a tap on the row.
constexpr std::array<std::string_view, NoLossRaceStartGameInfo::RANK_ROWS> ROW_NAMES{
    "FirstRankContainer", "SecondRankContainer", "ThirdRankContainer", "FourthRankContainer", "FifthRankContainer"};

NoLossRaceManager& Race()
{
    return NoLossRaceManager::instance();
}

} // namespace

void NoLossRaceStartGameInfo::Init(Object& /*infoLayer*/)
{
    Bind<Countdown>("TimerText")->Follow([] {
        // Nothing while offline, since timeLeft answers zero there and the countdown would look
        // finished.
        return Race().status() == Status::OFFLINE ? std::nullopt : std::optional(Race().timeLeft());
    });
    for (size_t i = 0; i < ROW_NAMES.size(); ++i) {
        const std::string row(ROW_NAMES[i]);
        m_playerContainers[i] = {.row = Bind(row),
            .userName = Bind<Text>(row + "/NameText"),
            .opponentName = Bind<Text>(row + "/OpponentNameText"),
            .rankText = Bind<Text>(row + "/RankText"),
            .teamBadge = Bind(row + "/TeamBadge"),
            .noTeamBadge = Bind(row + "/NoTeamBadge"),
            .botBackground = Bind(row + "/OpponentRankBackground"),
            .playerBackground = Bind(row + "/PlayerRankBackground")};
    }
}

void NoLossRaceStartGameInfo::OnShow()
{
    m_movedToScreen = false;
    UpdateContent(false);
}

void NoLossRaceStartGameInfo::UpdateContent(bool startFromBanner)
{
    const Status status = Race().status();
    const bool isFirstTryShown
        = FirstTryChallengeManager::IsAlive() && FirstTryChallengeManager::instance().hasPreGameCard();
    setActive(!isFirstTryShown && (status == Status::PENDING || status == Status::ACTIVE));
    if (!isActive())
        return;
    const bool withLives = Race().unlimitedLivesForRace() > 0;
    Bind("StartButton")->setActive(!withLives);
    Bind("StartLivesButton")->setActive(withLives);
    Bind("CurrentRaceContainer")->setActive(status == Status::ACTIVE);
    Bind("StartRaceContainer")->setActive(status == Status::PENDING);
    if (status == Status::ACTIVE)
        UpdatePlayers(startFromBanner);
}

void NoLossRaceStartGameInfo::UpdatePlayers(bool startFromBanner)
{
    std::vector<NoLossRacePlayer> players = Race().GetPlayers();
    // GetPlayers puts the player first, but the rows go by place.
    std::ranges::sort(players, {}, &NoLossRacePlayer::rank);
    const int count = static_cast<int>(std::ssize(players));
    // Places are left empty only right after a start: with five racers and 2 hidden, rows 0 to 2
    // are filled and rows 3 and 4 stay empty.
    const int hidden = startFromBanner ? Race().GetNumOfBotsToHide() : 0;
    for (int i = 0; i < count && i < RANK_ROWS; ++i) {
        const PlayerContainer& row = m_playerContainers[i];
        const NoLossRacePlayer& player = players[i];
        const bool isEmpty = i >= count - hidden;
        row.userName->setActive(!isEmpty && player.isUser);
        row.opponentName->setActive(!isEmpty && !player.isUser);
        row.teamBadge->setActive(!isEmpty && player.inTeam);
        row.noTeamBadge->setActive(!isEmpty && !player.inTeam);
        row.playerBackground->setActive(!isEmpty && player.isUser);
        // An empty row takes the opponents' background, and the early exit below leaves its rank
        // text untouched.
        row.botBackground->setActive(isEmpty || !player.isUser);
        if (isEmpty)
            continue;
        row.userName->setText(player.name);
        row.opponentName->setText(player.name);
        row.rankText->setText(std::to_string(i + 1));
        if (player.inTeam)
            row.teamBadge->Get<TeamBadgeElement>()->ChangeBadge(player.badge);
    }
}

void NoLossRaceStartGameInfo::Update()
{
    // A race that ends under the popup leaves it: its result waits for the race screen.
    const Status status = Race().status();
    if (status == Status::NON_ACTIVE || status == Status::OVER)
        setActive(false);
}

void NoLossRaceStartGameInfo::OnButtonClicked(const std::string& name)
{
    if (name == "StartButton")
        OnStartButtonClicked(0);
    else if (name == "StartLivesButton")
        OnStartButtonClicked(Race().unlimitedLivesForRace());
    else if (std::ranges::find(ROW_NAMES, name) != ROW_NAMES.end())
        onPlayerClick();
}

void NoLossRaceStartGameInfo::OnStartButtonClicked(int unlimitedLives)
{
    RaceEntry::ReportStartButton(name());
    const auto openStartPopup = [] { PopupManager::instance().Show("noLossRaceStart"); };
    // Without a nickname the press ends here, and choosing one leads to the start popup, not
    // straight into a race. The status is asked again because the window may have closed since the
    // card was drawn.
    if (!RaceEntry::RequireNickname(*this, openStartPopup) || Race().status() != Status::PENDING)
        return;
    if (!RaceEntry::Start(Race(), &NoLossRaceManager::TryStartNewRace))
        return;
    // The minutes were read before the start, because IsFirstRaceInEvent no longer holds once a
    // race has been started. A failed start has already returned, so it brings no lives.
    if (unlimitedLives > 0) {
        const std::vector<Reward> lives{Reward(Reward::Type::UNLIMITED_LIFE, unlimitedLives)};
        RewardManager::instance().Claim(lives, "noLossRaceStart");
        if (!m_rewardFeedback)
            m_rewardFeedback = RewardReceiveFeedback::Create(*Bind("FeedbackContainer"));
        // The feedback is destroyed once it has played, and the cleared reference makes the next
        // one be created afresh.
        m_rewardFeedback->Animate(lives, {this, [this] {
                                              m_rewardFeedback->object().Destroy();
                                              m_rewardFeedback = nullptr;
                                          }});
    }
    UpdateContent(true);
}

void NoLossRaceStartGameInfo::onPlayerClick()
{
    const Status status = Race().status();
    if (m_movedToScreen || (m_rewardFeedback && m_rewardFeedback->isAnimating()))
        return;
    // OVER counts too: the race may end after the rows were drawn, and the race screen is where
    // its result is shown.
    if ((status != Status::ACTIVE && status != Status::OVER) || !HomePanel::IsAlive())
        return;
    m_movedToScreen = true;
    HomePanel::instance().MoveToScreen("noLossRace", {}, true);
}

} // namespace rummage
