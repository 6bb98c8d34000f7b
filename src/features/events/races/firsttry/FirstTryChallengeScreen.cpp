/*
 * Plays a visit to the challenge path as a chain of states. OnShow notes what is still to be
 * animated and sets the cards on their starting island; after arrival come the player search, the
 * tutorial, the hop or fall of the cards, the grand prize and idling, until the screen fades out
 * home. Each TryStart method either shows its part or passes straight on to the next, guided by
 * flags in the profile entry. SetState runs a state's entry action, UpdateState ends the timed
 * ones, and the cards' static events tell when all have landed.
 */
#include "features/events/races/firsttry/FirstTryChallengeScreen.h"

#include "ads/AdvertisingManager.h"
#include "app/TimeUtils.h"
#include "app/audio/SoundEffectManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/pointer/Input.h"
#include "engine/values/Checked.h"
#include "engine/values/Format.h"
#include "engine/values/Random.h"
#include "features/events/common/Countdown.h"
#include "features/events/races/firsttry/FirstTryChallengeIsland.h"
#include "features/events/races/firsttry/FirstTryChallengeLoading.h"
#include "features/events/races/firsttry/FirstTryChallengePlayerCard.h"
#include "features/events/races/firsttry/RewardOverlayFirstTryChallengeGrandPrize.h"
#include "level/tutorials/TutorialOverlay.h"
#include "profile/Profile.h"
#include "profile/events/ProfileRaces.h"

#include <cmath>

namespace rummage {
namespace {

using Status = FirstTryChallengeStatus;
using CardState = FirstTryChallengePlayerCard::State;

constexpr float INITIAL_DURATION = 0.1f;
/// The longest that the cards may take to land.
constexpr float SAFETY_DURATION = 4;
// The time over which the number of players runs down.
constexpr float POST_PROGRESSION_DURATION = 1.6f;
// Added to BOTS_DELAY: the first card falls 0.5 + 0.9 = 1.4 s into the progression.
constexpr float LOSING_BOTS_DELAY = 0.9f;
/// Opponents hop after the player, who goes at once.
constexpr float BOTS_DELAY = 0.5f;
constexpr float SHOW_PLAYERS_DELAY_DURATION = 0.4f;
constexpr float SHOW_PLAYERS_DURATION = 0.5f;
// At 0 the prize follows on the next update.
constexpr float SHOW_REWARD_DELAY_DURATION = 0;
// Also used after the tutorial.
constexpr float AUTO_CLOSE_ON_IDLE_AFTER_PROGRESS = 1.3f;
/// The first step of the tutorial shows the players of the run over its dim, and over everything else on the screen.
constexpr int TUTORIAL_CARDS_SORT_ORDER = 100;
constexpr float AUTO_CLOSE_ON_IDLE_AFTER_LOSS = 3;

FirstTryChallengeManager& Challenge()
{
    return FirstTryChallengeManager::instance();
}

ProfileFirstTryChallenge& Entry()
{
    return FirstTryChallengeManager::entry();
}

// Pads the index to two digits: "Island" and 3 give "Island03".
std::string FormatKey(std::string_view prefix, int index)
{
    return Format("{0}{1:D2}", prefix, index);
}

} // namespace

void FirstTryChallengeScreen::OnInit()
{
    // The screen dies with its visit: while it lives, its cards are the only ones that move.
    FirstTryChallengePlayerCard::OnWinningMovementFinished.Subscribe(
        this, &FirstTryChallengeScreen::OnPlayerHitNextIsland);
    FirstTryChallengePlayerCard::OnLosingMovementFinished.Subscribe(
        this, &FirstTryChallengeScreen::OnPlayerHitLosingPoint);
    m_tutorialOverlay = Bind<TutorialOverlay>("FirstTryChallengeTutorialOverlay");
    m_tutorialOverlay->Init();
    m_searchPlayersOverlay = Bind<FirstTryChallengeLoading>("FirstTryChallengeLoadingOverlay");
    m_searchPlayersOverlay->Init();
    m_countdown = Bind<Countdown>("TimerText");

    // The last island answers a tap with the prize's tooltip, the ones before it with their own.
    Bind<Button>(FormatKey("Island", TIER_TARGET))->OnClick.Subscribe(this, [this] {
        Bind<Animator>("GrandPrizeTooltip")->Play("Toast");
    });
    for (int i = 0; i <= TIER_TARGET; ++i) {
        m_islands[i] = Bind<FirstTryChallengeIsland>(FormatKey("Island", i));
        m_islands[i]->Init(i);
        // The first and last islands have no pillar. The pillar of island i is stored at i - 1,
        // which all later uses have to match.
        if (i >= 1 && i < TIER_TARGET)
            m_pillarAnimators[i - 1] = Bind<Animator>(FormatKey("Pillar", i) + "/AnimationContainer");
        if (i < TIER_TARGET) {
            m_islands[i]->object().Get<Button>()->OnClick.Subscribe(this, [this, i] { PlayIslandTooltip(i, -1); });
            for (int k = 0; k < LOSS_POINTS_PER_ISLAND; ++k)
                m_lossPoints[i][k] = Bind(FormatKey("Island", i) + FormatKey("LossPosition", k + 1));
        }
    }
}

// The order matters: what is pending and whether the run is over are settled first, since the
// texts, the cards and the timer below are all built from them.
void FirstTryChallengeScreen::OnShow(const Params& params)
{
    Time::setTimeScale(1);
    FirstTryChallengePlayerCard::isOutSoundPlayed = false;
    SoundEffectManager::Play("firstTryChallengeLoop", {.loop = true});
    Bind("TutorialOverlayContainer")->setActive(false);
    m_paramsFromGameScreen = params.Get<Params>("gameParams");

    const bool isPending = IsProgressionAvailable();
    m_activePlayersCountTotal = Challenge().GetActivePlayersCount();
    // The number before the latest losses. With 60 still in and 12 just dropped the screen opens
    // at 72, and POST_PROGRESSION counts down to 60.
    m_lastLevelActivePlayerCount
        = m_activePlayersCountTotal + (isPending ? static_cast<int>(Challenge().GetBotsLossAtLastLevel(-1).size()) : 0);
    const Status status = Challenge().status();
    // Offline the status cannot be OVER, so the stored loss decides.
    m_isChallengeFinishedOnEnter = status == Status::OVER || (status == Status::OFFLINE && Entry().isChallengeLost);
    // While a step of a running challenge waits to be shown, a tap anywhere may leave the screen
    // early. The flag is kept because IsProgressionAvailable can turn false during the visit.
    m_closeByClick = isPending && !m_isChallengeFinishedOnEnter;

    SetPlayersText(m_lastLevelActivePlayerCount);
    // Opens one win behind the stored number, so 3 wins with the third not yet animated show as 2.
    // The lower bound is for a loss without any win.
    SetProgressText(std::max(Entry().consecutiveWins - (isPending ? 1 : 0), 0));
    Bind<Text>("GrandPrizeAmountText")->setText(std::to_string(Challenge().GetFinalReward(false).amount));
    Bind<Text>("FirstTryChallengeTutorialOverlay/AmountText")
        ->setText(std::to_string(Challenge().GetFinalReward(false).amount));
    const bool showsFailure = m_isChallengeFinishedOnEnter && Entry().isChallengeLost;
    Bind("PlayerContainer")->setActive(!showsFailure);
    Bind("LevelContainer")->setActive(!showsFailure);
    Bind("FailedTooltip")->setActive(showsFailure);
    Bind("ExitButton")->setActive(Entry().isTutorialShown);
    Bind("InfoButton")->setActive(!m_closeByClick);

    PrepareScreen();
    ShowTimer();
    FadingScreen::OnShow(params);
    SetState(State::INITIAL);
}

void FirstTryChallengeScreen::SetPlayersText(int count)
{
    Bind<Text>("PlayerContainer/AmountText")->setText(Format("{0}/{1} ", count, PLAYERS_TOTAL));
}

void FirstTryChallengeScreen::SetProgressText(int wins)
{
    Bind<Text>("LevelContainer/AmountText")->setText(Format("{0}/{1}", wins, TIER_TARGET));
}

// The island that the latest step leads to. With 3 wins stored it is 3 while the run goes on, and
// 4 after a loss: the level that was not cleared.
int FirstTryChallengeScreen::GetFocusLevel() const
{
    return std::clamp(Entry().consecutiveWins + (Entry().isChallengeLost ? 1 : 0), 0, TIER_TARGET);
}

// A win counts until lastLevelAnimated has caught up with it, a loss on every visit. After
// TryStartProgressionFlow the answer for a win is therefore false.
bool FirstTryChallengeScreen::IsProgressionAvailable() const
{
    return Entry().isChallengeLost
        || (Entry().consecutiveWins >= 1 && Entry().lastLevelAnimated < Entry().consecutiveWins);
}

void FirstTryChallengeScreen::PrepareScreen()
{
    // The cards start one island back if a step is to be shown: focus level 3 puts them on island
    // 2. The level is stored because the same calculation gives another result once the step is
    // marked as animated.
    m_initialFocusLevel = std::clamp(GetFocusLevel() - (IsProgressionAvailable() ? 1 : 0), 0, TIER_TARGET);
    FirstTryChallengeIsland& island = *m_islands[m_initialFocusLevel];
    const int count = CreateActiveBotCards(island, MAX_ACTIVE_BOTS_ON_ISLAND);
    // Emptied even when nobody falls, because PlayProgression moves, and waits for, all cards in
    // this list.
    m_losingBotsCards.clear();
    // The fallen are placed after the cards already standing, up to a limit.
    if (IsProgressionAvailable())
        CreateLosingBots(island, std::min(MAX_LOSS_BOTS_POSITION, count) + 1);
}

int FirstTryChallengeScreen::CreateActiveBotCards(FirstTryChallengeIsland& island, int maxNumOfPlayers)
{
    m_activeBotsCards.clear();
    std::vector<FirstTryChallengePlayer> bots = Challenge().GetActiveBotsDetails();
    // The smaller of the two sizes, so the list can only be cut and never filled up with default
    // players.
    bots.resize(std::min<size_t>(bots.size(), size_t(maxNumOfPlayers)));
    int position = 1;
    for (const FirstTryChallengePlayer& bot : bots) {
        Object& placement = island.GetPlayerPlacementAtIndex(position);
        const auto card = FirstTryChallengePlayerCard::Create(placement, bot);
        card->SetInitialPosition(position, placement.position());
        m_activeBotsCards.push_back(card);
        // Placement 0 is kept for the player. After the last placement the remainder is 0, which
        // becomes 1, so further bots share places from there on.
        position = std::max(1, (position + 1) % FirstTryChallengeIsland::PLAYERS_POSITIONS);
    }
    // A player who has lost gets a card from CreateLosingBots instead, and so falls with the
    // others rather than hopping on.
    if (!Entry().isChallengeLost) {
        Object& placement = island.GetPlayerPlacementAtIndex(0);
        const auto card = FirstTryChallengePlayerCard::Create(placement, Challenge().GeneratePlayerData());
        card->SetInitialPosition(0, placement.position());
        m_activeBotsCards.insert(m_activeBotsCards.begin(), card);
    }
    return static_cast<int>(std::ssize(m_activeBotsCards));
}

// Builds the cards that will fall, at most MAX_LOSING_BOTS_ON_ISLAND. A lost player takes the
// place of the first bot, which keeps the number of cards, or falls alone if no bot dropped out.
void FirstTryChallengeScreen::CreateLosingBots(FirstTryChallengeIsland& island, int initialPositionIndex)
{
    std::vector<FirstTryChallengePlayer> fallen = Challenge().GetBotsLossAtLastLevel(-1);
    fallen.resize(std::min<size_t>(fallen.size(), MAX_LOSING_BOTS_ON_ISLAND));
    if (Entry().isChallengeLost) {
        if (fallen.empty())
            fallen.push_back(Challenge().GeneratePlayerData());
        else
            fallen.front() = Challenge().GeneratePlayerData();
    }
    int position = initialPositionIndex;
    for (const FirstTryChallengePlayer& player : fallen) {
        Object& parent = island.GetPlayerPlacementAtIndex(player.isUser ? 0 : position);
        const auto card = FirstTryChallengePlayerCard::Create(parent, player);
        card->SetInitialPosition(position, parent.position());
        m_losingBotsCards.push_back(card);
        // Unlike the active bots, the surplus does not wrap around but gathers on the last
        // placement.
        if (!player.isUser)
            position = std::min(position + 1, FirstTryChallengeIsland::PLAYERS_POSITIONS - 1);
    }
}

void FirstTryChallengeScreen::Update()
{
    const float deltaTime = Time::unscaledDeltaTime();
    m_timer += deltaTime;
    FadingScreen::Update();
    UpdateState(deltaTime);
    if (m_state == State::TUTORIAL && Input::hasTouchBegun())
        ShowNextTutorialStep();
    else if (!hasOverlay() && (Input::TakeBack() || (m_closeByClick && Input::hasTouchBegun())))
        OnButtonClicked("ExitButton");
}

void FirstTryChallengeScreen::UpdateState(float /*deltaTime*/)
{
    switch (m_state) {
    case State::SHOW_PLAYERS_DELAY:
        if (m_timer >= SHOW_PLAYERS_DELAY_DURATION)
            SetState(State::SHOW_PLAYERS);
        break;
    case State::SHOW_PLAYERS:
        if (m_timer >= SHOW_PLAYERS_DURATION)
            TryStartSearchOverlayFlow();
        break;
    case State::PROGRESSION:
        // The progression normally ends when the last card lands; this is the way out if a landing
        // is never reported.
        if (m_timer >= SAFETY_DURATION)
            SetState(State::POST_PROGRESSION);
        break;
    case State::POST_PROGRESSION: {
        const int from = m_lastLevelActivePlayerCount;
        const float share = std::min(m_timer / POST_PROGRESSION_DURATION, 1.f);
        // Going from 72 to 60, half the time gives 72 - 6 = 66 and the full time exactly 60.
        SetPlayersText(from - FloorToInt(share * float(from - m_activePlayersCountTotal)));
        SetProgressText(Entry().consecutiveWins);
        if (m_timer >= POST_PROGRESSION_DURATION)
            TryStartRewardFlow();
        break;
    }
    case State::SHOW_REWARD_DELAY:
        if (m_timer >= SHOW_REWARD_DELAY_DURATION)
            SetState(State::SHOW_REWARD);
        break;
    case State::IDLE:
        // Leaves by itself after a shown step, a loss or the tutorial, each after its wait, and at
        // once when the slot has ended. Going through OnButtonClicked keeps the rules of TakesTap:
        // under an overlay or an ad the exit is refused, and tried again on the next frame.
        if ((m_closeByClick && m_timer >= AUTO_CLOSE_ON_IDLE_AFTER_PROGRESS)
            || (Entry().isChallengeLost && m_timer >= AUTO_CLOSE_ON_IDLE_AFTER_LOSS)
            || (m_showedTutorial && m_timer >= AUTO_CLOSE_ON_IDLE_AFTER_PROGRESS) || HasSlotEnded())
            OnButtonClicked("ExitButton");
        break;
    default: break;
    }
}

float FirstTryChallengeScreen::holdSeconds() const
{
    return INITIAL_DURATION;
}

void FirstTryChallengeScreen::RefreshVisual()
{
    // Uses the starting island and not the focus level, so the island that the cards are about to
    // leave is still there.
    RefreshIslandsVisibility(m_initialFocusLevel);
    SetState(State::FADING_IN);
}

void FirstTryChallengeScreen::OnArrived()
{
    // With a step to show, the cards first stand for a moment; both ways then meet in
    // TryStartSearchOverlayFlow.
    if (IsProgressionAvailable())
        SetState(State::SHOW_PLAYERS_DELAY);
    else
        TryStartSearchOverlayFlow();
}

void FirstTryChallengeScreen::OnCovered()
{
    SoundEffectManager::Stop();
}

// State and timer are set before the entry action, which may itself change the state:
// PlayProgression goes on to POST_PROGRESSION at once if there are no cards, and this must not be
// overwritten afterwards.
void FirstTryChallengeScreen::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    switch (state) {
    case State::SEARCH_PLAYERS_OVERLAY:
        m_searchPlayersOverlay->Animate({this, &FirstTryChallengeScreen::OnPlayerSearchFinished});
        break;
    case State::TUTORIAL: ShowNextTutorialStep(); break;
    case State::PROGRESSION: PlayProgression(); break;
    case State::POST_PROGRESSION: PostProgression(); break;
    case State::SHOW_REWARD: ShowGrandPrize(); break;
    case State::FADING_OUT: FadeOutHome(m_paramsFromGameScreen); break;
    default: break;
    }
}

// Level 3 hides islands 0, 1 and 2 and the pillars of 1 and 2.
void FirstTryChallengeScreen::RefreshIslandsVisibility(int referenceLevel)
{
    for (int i = 0; i < referenceLevel && i <= TIER_TARGET; ++i) {
        m_islands[i]->Hide(true);
        if (i >= 1 && i < TIER_TARGET)
            m_pillarAnimators[i - 1]->Play("Out", 1);
    }
}

void FirstTryChallengeScreen::TryStartSearchOverlayFlow()
{
    if (Entry().playersSearchShown)
        return TryStartTutorialFlow();
    Entry().playersSearchShown = true;
    SetState(State::SEARCH_PLAYERS_OVERLAY);
}

void FirstTryChallengeScreen::OnPlayerSearchFinished()
{
    // Hiding the overlay stopped every sound.
    SoundEffectManager::Play("firstTryChallengeLoop", {.loop = true});
    TryStartTutorialFlow();
}

void FirstTryChallengeScreen::TryStartTutorialFlow()
{
    if (Entry().isTutorialShown)
        return TryStartProgressionFlow();
    // Lets the screen close by itself once it is idle after the tutorial.
    m_showedTutorial = true;
    // Stored before the first step appears, so a tutorial that is cut short does not come back.
    Entry().isTutorialShown = true;
    Profile::Save();
    SetState(State::TUTORIAL);
}

void FirstTryChallengeScreen::TryStartProgressionFlow()
{
    if (!IsProgressionAvailable())
        return TryStartRewardFlow();
    // Marked and saved before the cards move, so a win is not played again if the visit ends in
    // mid-flight.
    Entry().lastLevelAnimated = Entry().consecutiveWins;
    Profile::Save();
    SetState(State::PROGRESSION);
}

void FirstTryChallengeScreen::TryStartRewardFlow()
{
    // The prize needs a run without a loss and all its levels won; any other run goes idle.
    SetState(Entry().isChallengeLost || Entry().consecutiveWins < TIER_TARGET ? State::IDLE : State::SHOW_REWARD_DELAY);
}

// Sends all cards off and then waits for their landings. The counters are cleared before any card
// starts, since they are compared with the sizes of both lists.
void FirstTryChallengeScreen::PlayProgression()
{
    m_playersHitIslandCount = m_playersHitLosingPointCount = 0;
    FirstTryChallengeIsland& target = *m_islands[GetFocusLevel()];
    std::array<float, FirstTryChallengeIsland::PLAYERS_POSITIONS> delays{};
    // A later placement tends to start later, with some disorder: index 3 waits 0.09 to 0.15 s,
    // index 2 0.06 to 0.10 s, so they can swap. BOTS_DELAY comes on top for opponents.
    for (size_t i = 0; i < delays.size(); ++i)
        delays[i] = Random::shared().Range(0.03f, 0.05f) * float(i);
    for (const Ref<FirstTryChallengePlayerCard>& card : m_activeBotsCards) {
        const bool isUser = card->player() && card->player()->isUser;
        const float delay = isUser ? 0 : delays[size_t(card->positionIndex() % std::ssize(delays))] + BOTS_DELAY;
        card->PlayWinningAnim(target.GetPlayerPlacementAtIndex(card->positionIndex()), delay);
    }
    // The row of loss points under the island being left: focus level 4 gives row 3. More cards
    // than points go round them again.
    const int row = std::clamp(GetFocusLevel() - 1, 0, TIER_TARGET - 1);
    for (int k = 0; k < std::ssize(m_losingBotsCards); ++k) {
        const float delay = BOTS_DELAY + LOSING_BOTS_DELAY + Random::shared().Range(0.02f, 0.03f) * float(k);
        m_losingBotsCards[k]->PlayLosingAnim(*m_lossPoints[row][k % LOSS_POINTS_PER_ISLAND], delay);
    }
    // Without cards no landing would ever be reported, so the check is made once here, where 0
    // equals 0.
    TryPostProgression();
}

void FirstTryChallengeScreen::OnPlayerHitNextIsland(FirstTryChallengePlayerCard& /*card*/)
{
    // Only the first landing shakes the island, however many cards follow.
    if (++m_playersHitIslandCount == 1)
        m_islands[GetFocusLevel()]->PlayHitAnimation();
    TryPostProgression();
}

void FirstTryChallengeScreen::OnPlayerHitLosingPoint(FirstTryChallengePlayerCard& /*card*/)
{
    ++m_playersHitLosingPointCount;
    TryPostProgression();
}

void FirstTryChallengeScreen::TryPostProgression()
{
    // The state is checked so that cards landing after the time limit do not start
    // POST_PROGRESSION a second time.
    if (m_state == State::PROGRESSION && m_playersHitIslandCount == std::ssize(m_activeBotsCards)
        && m_playersHitLosingPointCount == std::ssize(m_losingBotsCards))
        SetState(State::POST_PROGRESSION);
}

void FirstTryChallengeScreen::PostProgression()
{
    const int behind = GetFocusLevel() - 1;
    // A run reset while the path moved leaves no island behind it.
    if (behind < 0)
        return;
    m_islands[behind]->Hide(false);
    // Island 0 has no pillar to take down, so it goes without the sound too.
    if (behind >= 1 && behind < TIER_TARGET) {
        m_pillarAnimators[behind - 1]->Play("Out");
        SoundEffectManager::Play("firstTryChallengeIslandOut");
    }
}

void FirstTryChallengeScreen::ShowGrandPrize()
{
    Challenge().SaveWinningTime();
    // Reported before RefreshStatus, because the time left depends on the status.
    Challenge().ReportEvent("ended", Challenge().timeLeftByStatus());
    const Reward reward = Challenge().GetFinalReward(true);
    // The overlay is built on first use, which is why hasOverlay tests it for null.
    if (!m_grandPrizeOverlay) {
        m_grandPrizeOverlay = RewardOverlayFirstTryChallengeGrandPrize::Create(
            *Bind("RewardOverlayContainer"), GRAND_PRIZE_OVERLAY_PREFAB_PATH);
    }
    m_grandPrizeOverlay->Animate({reward}, {this, &FirstTryChallengeScreen::OnWinPopupClosed});
    Challenge().RefreshStatus();
}

void FirstTryChallengeScreen::OnWinPopupClosed()
{
    Challenge().RaiseOnCompleteHandler();
    MarkShowedResultsAndClose();
}

// Runs once on entering TUTORIAL and then for each tap: calls one to three show the steps, the
// fourth clears them away and moves on. The check at the top makes further calls do nothing. The
// exit button is hidden from the first step until the end.
void FirstTryChallengeScreen::ShowNextTutorialStep()
{
    if (m_tutorialStep >= 4)
        return;
    if (m_tutorialStep == 0)
        Bind("ExitButton")->setActive(false);
    if (++m_tutorialStep <= 3)
        return PlayTutorialStep();
    Bind("TutorialOverlayContainer")->setActive(false);
    for (int step = 1; step <= 3; ++step)
        Bind(FormatKey("TutorialTooltipStep", step))->setActive(false);
    Bind("TutorialIslandsContainer")->setActive(false);
    Bind("TutorialGrandPrize")->setActive(false);
    TryStartProgressionFlow();
    Bind("ExitButton")->setActive(true);
}

void FirstTryChallengeScreen::PlayTutorialStep()
{
    Bind("TutorialOverlayContainer")->setActive(true);
    for (int step = 1; step <= 3; ++step)
        Bind(FormatKey("TutorialTooltipStep", step))->setActive(step == m_tutorialStep);
    Bind("TutorialIslandsContainer")->setActive(m_tutorialStep == 2);
    Bind("TutorialGrandPrize")->setActive(m_tutorialStep == 3);
    // Step 1 raises the cards and step 2 puts them back; step 3 has nothing left to change.
    if (m_tutorialStep <= 2)
        LiftCardsAboveTheDim(m_tutorialStep == 1);
}

void FirstTryChallengeScreen::LiftCardsAboveTheDim(bool lift)
{
    for (const Ref<FirstTryChallengePlayerCard>& card : m_activeBotsCards) {
        Canvas& layer = card->object().GetOrAdd<Canvas>();
        if (lift)
            layer.setSortOrder(TUTORIAL_CARDS_SORT_ORDER);
        else
            layer.setOverridesSorting(false);
    }
}

void FirstTryChallengeScreen::ShowTutorialOverlay()
{
    // While the overlay is open, hasOverlay holds back the automatic exit. Setting IDLE again
    // restarts the timer, so the timed exits wait their full time after it closes.
    m_tutorialOverlay->Animate({this, [this] { SetState(State::IDLE); }});
}

void FirstTryChallengeScreen::PlayIslandTooltip(int island, float /*delay*/)
{
    if (m_state == State::IDLE && m_islands[island]->CanPlayTooptip())
        m_islands[island]->Bind<Animator>("Tooltip")->Play("Toast");
}

// Buttons work only in IDLE, except that the exit works in any state while m_closeByClick is set.
// The screen's own calls to leave pass through here too.
bool FirstTryChallengeScreen::TakesTap(const std::string& button) const
{
    const bool isExitOverride = m_closeByClick && button == "ExitButton";
    return Screen::IsInputEnabled() && !hasOverlay() && !AdvertisingManager::instance().fullScreenAdShowing()
        && (isExitOverride || m_state == State::IDLE);
}

void FirstTryChallengeScreen::OnButtonClicked(const std::string& name)
{
    if (!TakesTap(name))
        return;
    if (name == "InfoButton") {
        ShowTutorialOverlay();
    } else if (name == "LevelContainer") {
        Bind<Animator>("LevelContainer/FinishedTooltip")->Play("Toast");
    } else if (name == "ExitButton") {
        // Clearing the flag ends the exception in TakesTap, so a second tap during the fade is
        // refused. The step counts as animated even if it was skipped.
        if (std::exchange(m_closeByClick, false)) {
            Entry().lastLevelAnimated = Entry().consecutiveWins;
            Profile::Save();
        }
        CloseWithAction();
    }
}

bool FirstTryChallengeScreen::hasOverlay() const
{
    return (m_grandPrizeOverlay && m_grandPrizeOverlay->isActive()) || m_tutorialOverlay->isActive()
        || m_searchPlayersOverlay->isActive();
}

void FirstTryChallengeScreen::CloseWithAction()
{
    // Goes by the state on entry: a run that ends while the screen is open is not marked here as
    // having shown its results.
    if (m_isChallengeFinishedOnEnter)
        MarkShowedResultsAndClose();
    else
        SetState(State::FADING_OUT);
}

void FirstTryChallengeScreen::MarkShowedResultsAndClose()
{
    Challenge().MarkShowResults();
    Challenge().RefreshStatus();
    SetState(State::FADING_OUT);
}

bool FirstTryChallengeScreen::HasSlotEnded() const
{
    // The manager starts the next slot the moment that the shown one ends, and the run of the old one is gone.
    return Entry().challengeStartTime != m_shownSlotStart;
}

void FirstTryChallengeScreen::ShowTimer()
{
    // A run that was over on entry shows the time as it entered. A slot that ends under the screen takes its run with
    // it: the screen leads home once it is idle.
    m_shownSlotStart = Entry().challengeStartTime;
    if (!m_isChallengeFinishedOnEnter) {
        m_countdown->Follow([] {
            return Challenge().status() == Status::OFFLINE ? std::nullopt
                                                           : std::optional(Challenge().timeLeftByStatus());
        });
    } else if (Challenge().status() != Status::OFFLINE) {
        m_countdown->Finish(TimeUtils::FormatTimeSpanMedium(Challenge().timeLeftByStatus()));
    } else {
        // Offline no time is asked for; the label is finished with the text it already holds.
        m_countdown->Finish(m_countdown->object().Get<Text>()->text());
    }
}

} // namespace rummage
