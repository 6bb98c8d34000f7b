/*
 * Runs the cards shuffle screen as a state machine: SetState zeroes the timer and does a state's
 * one-time work in EnterState, then RunState watches each frame for the timer or an animator to
 * end it. A round marks the level card, deals the cards, waits for a pick, flips them, shows the
 * reward and moves to the next step; poison branches off to an offer to continue. The saved entry
 * changes at the moment of the pick, while m_visualStep and the other visual fields keep what is
 * on screen until the cards have left.
 */
#include "features/album/shuffle/CardsShuffleScreen.h"

#include "ads/AdvertisingManager.h"
#include "analytics/AnalyticsManager.h"
#include "app/audio/MusicManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "base/Easing.h"
#include "economy/counters/LivesCoinsCounterBridge.h"
#include "economy/overlays/FeedbackManager.h"
#include "economy/rewards/RewardElement.h"
#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/pointer/Input.h"
#include "engine/values/Random.h"
#include "features/album/shuffle/CardsShuffleManager.h"
#include "features/album/shuffle/CardsShuffleTutorialOverlay.h"
#include "features/album/shuffle/CardsShuffleViews.h"
#include "features/events/common/Countdown.h"
#include "profile/Profile.h"
#include "profile/album/ProfileCardsShuffle.h"
#include "profile/core/ProfilePlayer.h"
#include "store/page/StorePopup.h"

#include <fmt/core.h>

namespace rummage {
namespace {

using Status = CardsShuffleStatus;

constexpr float MUSIC_BACK_DURATION = 0.5f;
constexpr std::string_view LEVEL_CARD_ACTIVE = "CardsShuffleLevelCardActive";
constexpr std::string_view LEVEL_CARD_INACTIVE = "CardsShuffleLevelCardInactive";
constexpr std::string_view REWARDS_ACTIVE = "CardsShuffleRewardFeedbackActive";
constexpr std::string_view REWARDS_INACTIVE = "CardsShuffleRewardFeedbackInactive";
// The card being marked is drawn over the one being put away while both animate; the other level
// cards have order 0 and do not override the sorting.
constexpr int CURRENT_CARD_ORDER = 9;
constexpr int FORMER_CARD_ORDER = 8;
/// Normalised times of "In" and "ActiveOut" at which the player may pick again.
constexpr float CARDS_READY_TIME = 0.3f;
constexpr float POISON_OUT_TIME = 0.8f;

CardsShuffleManager& shuffle()
{
    return CardsShuffleManager::instance();
}

ProfileCardsShuffle& saved()
{
    return CardsShuffleManager::entry();
}

/// "Generic", or a holiday event's id: the part of every text, sound and clip that is the event's own.
std::string eventPart()
{
    return saved().eventIdNonAnalyticsVal();
}

// The event part replaces {0}: for a generic event "cardsShuffle{0}ScreenLoseDescription" becomes
// "cardsShuffleGenericScreenLoseDescription". fmt::runtime is needed because the format is a
// parameter, not a compile-time constant.
std::string EventString(std::string_view format)
{
    return StringManager::GetString(fmt::format(fmt::runtime(format), eventPart()));
}

void PlayEventSound(std::string_view format)
{
    SoundEffectManager::Play(fmt::format(fmt::runtime(format), eventPart()));
}

bool IsDone(const Animator& animator)
{
    return animator.isDone();
}

} // namespace

// Opening

void CardsShuffleScreen::OnInit()
{
    // Cards and steps count from 1 in object names, in the saved step and in the visual fields,
    // where 0 means none. The arrays count from 0, so card 3 is m_gameplayCards[2].
    for (int card = 1; card <= GAMEPLAY_CARDS_AMOUNT; ++card) {
        const Ref<Object> object = Bind(fmt::format("GameplayCardsContainer/GameplayCard{}", card));
        m_gameplayCards[card - 1] = {object, object->Get<Animator>()};
    }
    for (int step = 1; step <= CardsShuffleManager::MAX_STEPS; ++step) {
        // The step is padded to two digits, so step 3 binds "LevelCard03"; the gameplay cards
        // above are not padded.
        const Ref<Object> object = Bind(fmt::format("LevelCardsList/LevelCard{:02}", step));
        m_levelCards[step - 1] = {object, object->Find("AnimationContainer")->Get<Animator>()};
    }
    m_levelCardsList = Bind<RectTransform>("LevelCardsList");
    // The wait for the next try, which the play button follows once it is over.
    Bind<Countdown>("TimerText")->Follow([] {
        return shuffle().status() == Status::COOLDOWN ? std::optional(shuffle().timeRemainingForNextAvailability())
                                                      : std::nullopt;
    });
    m_scrollView = Bind<RectTransform>("LevelCardsContainer/ScrollView");
    m_rewardsContainer = Bind<Animator>("RewardsContainer");
    // Speed 0 holds the rewards animation still until GAIN_REWARD or ShowPoison sets it to 1.
    m_rewardsContainer->setSpeed(0);
    m_bottomBar = Bind<Animator>("BottomBarPanel");
    m_grandPrizeContainer = Bind("GrandPrizeContainer");
    m_grandPrizeAnimator = m_grandPrizeContainer->Get<Animator>();
    m_grandPrizeContainer->setActive(false);
    m_newStageToast = Bind<CanvasGroup>("NewStageToast");
    m_tutorialOverlay = Bind<CardsShuffleTutorialOverlay>("CardsShuffleTutorialOverlay");
    m_tutorialOverlay->Init();
    Show("Tutorial02Container", false);
}

void CardsShuffleScreen::OnShow(const Params& params)
{
    AnalyticsManager::ReportEvent("uiInteraction", Json::Object({{"uiType", "screen"}, {"uiName", name()}}));
    Time::setTimeScale(1);
    Application::setRenderInterval(1);
    text("LoseDescriptionText").setText(EventString("cardsShuffle{0}ScreenLoseDescription"));
    text("CardIconText02").setText(EventString("cardsShuffle{0}ScreenPreGameTutorialLose"));
    FadingScreen::OnShow(params);
    // INITIAL does nothing on entry or per frame. It zeroes the timer and, not being an idle
    // state, keeps taps out until another state is set.
    SetState(State::INITIAL);
}

// Input is closed while the tutorial, a full-screen ad or the busy overlay covers the screen.
// AcceptsTaps builds on this, so buttons and the back key are held off together.
bool CardsShuffleScreen::IsInputEnabled() const
{
    return Screen::IsInputEnabled() && !m_tutorialOverlay->isActive()
        && !AdvertisingManager::instance().fullScreenAdShowing() && !BusyOverlay::instance().showing();
}

bool CardsShuffleScreen::AcceptsTaps() const
{
    // In the other states something is still moving, and their end sets the next state. A tap
    // there is dropped, not queued, so it cannot change the state halfway through.
    const bool idle = m_state == State::IDLE_INTRO || m_state == State::IDLE_GAMEPLAY_CARDS_READY
        || m_state == State::IDLE_POISON || m_state == State::IDLE_GRAND_PRIZE;
    return idle && IsInputEnabled();
}

void CardsShuffleScreen::OnButtonClicked(const std::string& name)
{
    if (!AcceptsTaps())
        return;
    // IDLE_INTRO also covers the cooldown, when the button is hidden until CheckIfReady shows it.
    // The step must be 1 because StartRun begins a run and does not resume one.
    if (name == "PlayButton" && saved().currentStep == 1 && m_state == State::IDLE_INTRO)
        StartRun();
    else if (name == "TutorialButton")
        ShowTutorialOverlay();
    else if (name == "CollectButton" || name == "CloseButton")
        OnQuitButtonClicked();
    else if (name == "ContinueButton")
        OnContinueButtonClicked();
    for (int card = 1; card <= GAMEPLAY_CARDS_AMOUNT; ++card) {
        if (name == fmt::format("GameplayCard{}", card))
            OnCardButtonClicked(card);
    }
}

void CardsShuffleScreen::ShowTutorialOverlay()
{
    m_tutorialOverlay->Animate();
}

// States

void CardsShuffleScreen::SetState(State state)
{
    // Both are set before EnterState, so whatever it calls sees the new state and a timer at 0.
    // From then on m_timer is the time spent in this state, which the slides and the toast rely
    // on.
    m_state = state;
    m_timer = 0;
    EnterState(state);
}

void CardsShuffleScreen::EnterState(State state)
{
    switch (state) {
    case State::FADING_IN:
        MusicManager::Play(fmt::format("cardsShuffle{}Loop", eventPart()));
        RefreshVisualInitialState();
        break;
    case State::CARDS_SLIDE_TO_START:
        // The row already stands at the last card, put there by RefreshAtStart or
        // RefreshFromCooldown, so the slide back to the first cards begins without a jump.
        StartSlide(PlaceOf(CardsShuffleManager::MAX_STEPS), 0, CARDS_SLIDE_TO_START_DURATION, State::MARK_CURRENT_CARD);
        break;
    case State::MARK_CURRENT_CARD: MarkCurrentCard(); break;
    case State::GAMEPLAY_CARDS_ENTER: DealGameplayCards(); break;
    case State::IDLE_GAMEPLAY_CARDS_READY:
        if (saved().isInTutorial() && visualStep() == 1)
            Show("Tutorial02Container", true);
        // Leaving with the prizes is offered from step 2, when at least one card has been won, and
        // not while a continue is marked as bought. CloseButton and the back key still lead to
        // OnQuitButtonClicked.
        if (visualStep() >= 2 && !saved().didBoughtContinue) {
            Show("CollectButton", true);
            PlayBottomBar("In");
        }
        break;
    case State::CARD_CHOSEN: FlipGameplayCards(); break;
    case State::IDLE_POISON: ShowPoison(); break;
    case State::REMOVE_POISON_CARD: RemovePoisonCard(); break;
    case State::GAIN_REWARD:
        // The pick has already called CollectPrizeAndContinue, so the slots are filled from the
        // saved list as it stands after the win.
        RefreshRewards(false);
        m_rewardsContainer->Play(REWARDS_ACTIVE);
        m_rewardsContainer->setSpeed(1);
        break;
    case State::GAMEPLAY_CARDS_OUT:
        PlayOnGameplayCards("ActiveOut", "InactiveOut");
        PlayEventSound("cardsShuffle{0}CardOut");
        break;
    case State::CARDS_SLIDE_TO_NEXT:
        // Starts from wherever the row stands now. AfterGameplayCardsOut has already moved
        // m_visualStep on, so the target is the new step's card.
        StartSlide(m_levelCardsList->anchoredPosition().x, PlaceOf(visualStep()), CARDS_SLIDE_TO_NEXT_DURATION,
            State::MARK_CURRENT_CARD);
        break;
    case State::NEW_STAGE:
        Show("NewStageToast", true);
        m_newStageToast->setOpacity(0);
        break;
    case State::SHOW_GRAND_PRIZE:
        m_grandPrizeContainer->setActive(true);
        m_grandPrizeAnimator->Play("In");
        PlayEventSound("cardsShuffle{0}GrandPrize");
        break;
    case State::IDLE_GRAND_PRIZE:
        Show("CollectButton", true);
        PlayBottomBar("In");
        break;
    case State::FADING_OUT: FadeOutHome(); break;
    case State::INITIAL:
    case State::IDLE_INTRO: break;
    }
}

void CardsShuffleScreen::Update()
{
    // Unscaled time keeps the slides and the toast at their own pace whatever the time scale is.
    m_timer += Time::unscaledDeltaTime();
    FadingScreen::Update();
    RunState();
    // TakeBack is asked last and only when taps are accepted, so a back press during an animation
    // is not taken here. It sees the state that RunState may just have set.
    if (AcceptsTaps() && Input::TakeBack())
        OnButtonClicked("CloseButton");
}

void CardsShuffleScreen::RunState()
{
    switch (m_state) {
    case State::IDLE_INTRO: CheckIfReady(); break;
    case State::CARDS_SLIDE_TO_START:
    case State::CARDS_SLIDE_TO_NEXT: RunSlide(); break;
    case State::MARK_CURRENT_CARD: RunMarkCurrentCard(); break;
    case State::GAMEPLAY_CARDS_ENTER: {
        const Animator& first = *m_gameplayCards.front().animator;
        // The time belongs to whichever clip is playing, so the clip is checked first, or the time
        // of an earlier one could count. The cards start "In" together, so the first speaks for
        // them all; picking opens at 30% of it.
        if (first.IsIn("In") && first.normalizedTime() >= CARDS_READY_TIME)
            SetState(State::IDLE_GAMEPLAY_CARDS_READY);
        break;
    }
    case State::CARD_CHOSEN:
        // The result was settled at the pick; this only waits for the flip, so that neither the
        // offer nor the reward shows before the card has turned.
        if (IsDone(*picked().animator))
            SetState(m_gotPoison ? State::IDLE_POISON : State::GAIN_REWARD);
        break;
    case State::REMOVE_POISON_CARD: {
        const Animator& card = *m_gameplayCards[m_visualRemovedCard - 1].animator;
        // Either leaving "ActiveOut" or reaching 80% of it ends the wait, so a clip that has
        // already moved on cannot hold the screen here. The player then picks again at the same
        // step.
        if (!card.IsIn("ActiveOut") || card.normalizedTime() >= POISON_OUT_TIME)
            SetState(State::IDLE_GAMEPLAY_CARDS_READY);
        break;
    }
    case State::GAIN_REWARD:
        if (IsDone(*m_rewardsContainer))
            SetState(State::GAMEPLAY_CARDS_OUT);
        break;
    case State::GAMEPLAY_CARDS_OUT:
        // The chosen card's animation is the one awaited, so the choice must stay set until now;
        // AfterGameplayCardsOut clears it.
        if (IsDone(*picked().animator))
            AfterGameplayCardsOut();
        break;
    case State::NEW_STAGE: RunNewStageToast(); break;
    case State::SHOW_GRAND_PRIZE:
        if (IsDone(*m_grandPrizeAnimator))
            SetState(State::IDLE_GRAND_PRIZE);
        break;
    case State::INITIAL:
    case State::FADING_IN:
    case State::IDLE_GAMEPLAY_CARDS_READY:
    case State::IDLE_POISON:
    case State::IDLE_GRAND_PRIZE:
    case State::FADING_OUT: break;
    }
}

// Entering

void CardsShuffleScreen::RefreshVisualInitialState()
{
    // OnInit binds the objects, but this runs at each fade-in, so it must undo whatever an earlier
    // visit left: marks, sorting orders, the toast and half-played animators.
    m_needToCheckIfReady = false;
    m_visualStep = saved().currentStep;
    m_visualCardChoice = m_visualRemovedCard = 0;
    m_currentLevelCard = m_formerLevelCard = 0;
    m_gotPoison = false;
    m_grandPrizeContainer->setActive(false);
    Show("NewStageToast", false);
    Show("GameplayCardsContainer", false);
    for (LevelCard& card : m_levelCards) {
        card.animator->Rebind();
        SetCardSorting(card, 0);
    }
    m_rewardsContainer->Rebind();
    m_rewardsContainer->setSpeed(0);
    Show("LoseRewardsText01", false);
    Show("LoseRewardsText02", false);
    // These branches must agree with LeaveFadeIn, which chooses the first state by the same tests.
    // Any other status gets no layout of its own, because LeaveFadeIn sends it straight to
    // FADING_OUT.
    if (shuffle().status() == Status::COOLDOWN)
        RefreshFromCooldown();
    else if (shuffle().status() == Status::ACTIVE && visualStep() == 1)
        RefreshAtStart();
    else if (shuffle().status() == Status::ACTIVE)
        RefreshMidRun();
}

void CardsShuffleScreen::RefreshFromCooldown()
{
    Show("Tutorial01Container", true);
    m_levelCardsList->setAnchoredPosition({PlaceOf(CardsShuffleManager::MAX_STEPS), 0});
    Show("PlayButton", false);
    Show("CollectButton", false);
    Show("ContinueButton", false);
    PlayBottomBar("Out", true);
    Show("RewardsContainer", false);
    Show("NextTryText", true);
    Show("TimerText", true);
    Show("LoseDescriptionText", false);
    // Lets CheckIfReady swap the timer for the play button if the wait ends while the screen is
    // open.
    m_needToCheckIfReady = true;
}

void CardsShuffleScreen::RefreshAtStart()
{
    Show("Tutorial01Container", true);
    Show("PlayButton", true);
    Show("CollectButton", false);
    Show("ContinueButton", false);
    PlayBottomBar("In", true);
    Show("RewardsContainer", false);
    Show("NextTryText", false);
    Show("TimerText", false);
    Show("LoseDescriptionText", false);
    m_levelCardsList->setAnchoredPosition({PlaceOf(CardsShuffleManager::MAX_STEPS), 0});
}

void CardsShuffleScreen::RefreshMidRun()
{
    // Winning the last step leaves the saved step one past MAX_STEPS, so it is clamped before it
    // is used as an index.
    const int step = std::min(visualStep(), CardsShuffleManager::MAX_STEPS);
    for (int passed = 1; passed < step; ++passed)
        m_levelCards[passed - 1].animator->Play(LEVEL_CARD_INACTIVE, 1);
    // Early steps are shown with the row at its start. AfterGameplayCardsOut uses the same
    // threshold to decide whether to slide, so a resumed run stands where a played one would.
    const float x = step < CARDS_SLIDE_TO_NEXT_STARTING_STEP ? 0 : PlaceOf(step);
    m_levelCardsList->setAnchoredPosition({x, 0});
    Show("PlayButton", false);
    Show("CollectButton", false);
    Show("ContinueButton", false);
    Show("Tutorial01Container", false);
    Show("NextTryText", false);
    Show("TimerText", false);
    PlayBottomBar("Out", true);
    Show("RewardsContainer", true);
    if (saved().didGotPoison) {
        // The saved entry is asked whether there was poison, not which card hid it, so a resumed
        // run shows it on card 1. LeaveFadeIn then flips that card again, or removes it if the
        // continue was already bought.
        m_visualCardChoice = 1;
        UpdateRewardAndPoison(1, true, nullptr);
        // No poison and no reward leaves these cards blank.
        for (int card = 2; card <= GAMEPLAY_CARDS_AMOUNT; ++card)
            UpdateRewardAndPoison(card, false, nullptr);
        m_gotPoison = true;
        // This path skips MARK_CURRENT_CARD, so the mark is set by hand; the next MarkCurrentCard
        // needs it to know which card to put away.
        m_currentLevelCard = step;
        SetCardSorting(m_levelCards[step - 1], CURRENT_CARD_ORDER);
        m_levelCards[step - 1].animator->Play(LEVEL_CARD_ACTIVE, 1);
        Show("GameplayCardsContainer", true);
        for (GameplayCard& card : m_gameplayCards) {
            card.object->setActive(true);
            card.animator->Rebind();
        }
        RefreshRewards(true);
    } else {
        Show("LoseDescriptionText", false);
        RefreshRewards(false);
    }
    RefreshCardsTypeImage();
}

void CardsShuffleScreen::LeaveFadeIn()
{
    const Status status = shuffle().status();
    if (status == Status::COOLDOWN || (status == Status::ACTIVE && visualStep() == 1))
        return SetState(State::IDLE_INTRO);
    if (status != Status::ACTIVE)
        return SetState(State::FADING_OUT); // Over, locked or offline: there is no run to show.
    // The bought continue is tested first: a player who paid and left before picking again goes on
    // with the poison card removed, instead of meeting the offer a second time.
    if (saved().didGotPoison && saved().didBoughtContinue)
        SetState(State::REMOVE_POISON_CARD);
    else if (saved().didGotPoison)
        SetState(State::CARD_CHOSEN);
    else
        SetState(State::MARK_CURRENT_CARD);
}

void CardsShuffleScreen::CheckIfReady()
{
    // Both tests must pass: the wait must be over and the manager must report the event as active,
    // so the button does not appear for an event that ended during the wait.
    if (!m_needToCheckIfReady || shuffle().timeRemainingForNextAvailability() > TimeSpan()
        || shuffle().status() != Status::ACTIVE)
        return;
    m_needToCheckIfReady = false;
    // The step was last read during the cooldown, so it is read again before a run can start from
    // it.
    m_visualStep = saved().currentStep;
    Show("PlayButton", true);
    PlayBottomBar("In");
    Show("NextTryText", false);
    Show("TimerText", false);
}

// The row of level cards

float CardsShuffleScreen::PlaceOf(int step) const
{
    // The card stands a little left of the middle, so that the steps ahead show beside it.
    const Object& card = *m_levelCards[std::clamp(step, 1, CardsShuffleManager::MAX_STEPS) - 1].object;
    // The clamp above lets a step past the end use the last card. That card's width serves for
    // every step.
    const Object& last = *m_levelCards.back().object;
    const float cardWidth = last.Get<RectTransform>()->width();
    const float viewWidth = m_scrollView->width();
    const float cardX = card.Get<RectTransform>()->RectIn(m_levelCardsList->object()).center().x;
    const float rowLeft = m_levelCardsList->rect().min.x;
    // Both positions are in the row's own space, so the result does not depend on where the row
    // stands now. With a view 1000 wide, cards 200 wide and the card's centre 500 from the row's
    // left edge, this is 500 - 500 - 330 + 100 = -230: the row shifts 230 to the left.
    return viewWidth * 0.5f - (cardX - rowLeft) - 1.65f * cardWidth + cardWidth * 0.5f;
}

// Call this while entering a state: RunSlide measures the slide with m_timer, which SetState has
// just zeroed.
void CardsShuffleScreen::StartSlide(float from, float to, float duration, State next)
{
    m_fromAnchorPosX = from;
    m_targetAnchorPosX = to;
    m_slideDuration = duration;
    m_afterSlide = next;
    m_levelCardsList->setAnchoredPosition({from, m_levelCardsList->anchoredPosition().y});
}

void CardsShuffleScreen::RunSlide()
{
    const float x = Easing::Apply(m_fromAnchorPosX, m_targetAnchorPosX, m_timer, m_slideDuration, Easing::IN_OUT_CUBIC);
    m_levelCardsList->setAnchoredPosition({x, m_levelCardsList->anchoredPosition().y});
    if (m_timer >= m_slideDuration)
        SetState(m_afterSlide);
}

void CardsShuffleScreen::MarkCurrentCard()
{
    // m_currentLevelCard still names the card of the previous round. It is 0 on the first mark
    // after a fade-in without poison, and then there is nothing to put away.
    m_formerLevelCard = m_currentLevelCard;
    if (m_formerLevelCard > 0) {
        LevelCard& former = m_levelCards[m_formerLevelCard - 1];
        former.animator->Play(LEVEL_CARD_INACTIVE);
        SetCardSorting(former, FORMER_CARD_ORDER);
    }
    m_currentLevelCard = std::min(visualStep(), CardsShuffleManager::MAX_STEPS);
    LevelCard& current = m_levelCards[m_currentLevelCard - 1];
    SetCardSorting(current, CURRENT_CARD_ORDER);
    current.animator->Play(LEVEL_CARD_ACTIVE);
}

void CardsShuffleScreen::RunMarkCurrentCard()
{
    // The former card gives up its raised order as soon as its own animation ends, even if the
    // current one is still playing.
    if (m_formerLevelCard > 0 && IsDone(*m_levelCards[m_formerLevelCard - 1].animator)) {
        SetCardSorting(m_levelCards[m_formerLevelCard - 1], 0);
        m_formerLevelCard = 0;
    }
    if (!IsDone(*m_levelCards[m_currentLevelCard - 1].animator))
        return;
    // The current card can finish first. The former one is then released here, because no later
    // state would do it.
    if (m_formerLevelCard > 0) {
        SetCardSorting(m_levelCards[m_formerLevelCard - 1], 0);
        m_formerLevelCard = 0;
    }
    const int step = visualStep();
    // A new stage begins where the card type changes: if step 3 has type 1 and step 4 has type 2,
    // the toast comes before the deal of step 4. Step 1 has no step before it to compare with, so
    // it gets no toast.
    const bool newStage = step >= 2 && shuffle().GetCardTypeByStep(step) != shuffle().GetCardTypeByStep(step - 1);
    SetState(newStage ? State::NEW_STAGE : State::GAMEPLAY_CARDS_ENTER);
}

void CardsShuffleScreen::SetCardSorting(LevelCard& card, int order)
{
    // A positive order gives the card a canvas of its own, added on first use. Order 0 keeps that
    // canvas and only stops it from overriding, so the next mark can use it again.
    if (order > 0)
        card.object->GetOrAdd<Canvas>().setSortOrder(order);
    else if (Canvas* canvas = card.object->Get<Canvas>())
        canvas->setOverridesSorting(false);
}

// The table

void CardsShuffleScreen::StartRun()
{
    shuffle().ReportActionEvent("started");
    Show("Tutorial01Container", false);
    PlayBottomBar("Out");
    // The button stays visible while the bar slides away and is switched off afterwards.
    HideAfterBarOut("PlayButton");
    SetState(State::CARDS_SLIDE_TO_START);
}

void CardsShuffleScreen::OnCardButtonClicked(int card)
{
    // The removed card is the poison the player paid to get rid of, so it cannot be picked again.
    // With none removed the field is 0, which matches no card.
    if (m_state != State::IDLE_GAMEPLAY_CARDS_READY || card == m_visualRemovedCard)
        return;
    PlayBottomBar("Out");
    HideAfterBarOut("CollectButton");
    m_visualCardChoice = card;
    std::vector<Reward> shown;
    // The outcome is drawn without regard to which card was tapped, then painted onto that card.
    // It is drawn once per pick, and the later states read it from m_gotPoison.
    if (shuffle().DidGetPoison()) {
        UpdateRewardAndPoison(card, true, nullptr);
        m_gotPoison = true;
        // Saved before the flip is shown, so closing the game during the animation does not undo
        // the loss; RefreshMidRun brings it back.
        saved().didGotPoison = true;
        Profile::Save();
        shuffle().ReportActionEvent("lose");
    } else {
        m_gotPoison = false;
        // The list is still empty for the player's own prize. Each later draw receives the prizes
        // already on the table.
        const Reward prize = shuffle().GenerateRewardCurrentStep(shown);
        shown.push_back(prize);
        UpdateRewardAndPoison(card, false, &prize);
        // The other cards show what this step could have given, so they are drawn before the step moves on.
        ShowOtherCards(shown);
        // Reported while the saved step is still the one just won; the next call moves it on. The
        // screen keeps showing the old step through m_visualStep.
        shuffle().ReportActionEvent("win", &prize);
        shuffle().CollectPrizeAndContinue(prize);
    }
    SetState(State::CARD_CHOSEN);
}

void CardsShuffleScreen::ShowOtherCards(std::vector<Reward>& shown)
{
    std::vector<int> others;
    for (int card = 1; card <= GAMEPLAY_CARDS_AMOUNT; ++card) {
        if (card != m_visualCardChoice && card != m_visualRemovedCard)
            others.push_back(card);
    }
    // Stays 0 at step 1, and also when the poison card of this step has already been removed; the
    // other cards then all show prizes. Otherwise one of them, chosen at random, shows the poison
    // the player avoided.
    int poisonCard = 0;
    if (visualStep() >= 2 && m_visualRemovedCard == 0 && !others.empty())
        poisonCard = others[Random::shared().Range(0, static_cast<int>(others.size()))];
    if (poisonCard > 0)
        UpdateRewardAndPoison(poisonCard, true, nullptr);
    for (const int card : others) {
        if (card == poisonCard)
            continue;
        const Reward prize = shuffle().GenerateRewardCurrentStep(shown);
        shown.push_back(prize);
        UpdateRewardAndPoison(card, false, &prize);
    }
}

// Sets a card's face before it is turned: poison with a null reward shows the lose icon, a reward
// shows its element, and neither leaves the card blank.
void CardsShuffleScreen::UpdateRewardAndPoison(int card, bool isPoison, const Reward* reward)
{
    Object& object = *m_gameplayCards[card - 1].object;
    for (Object* icon : CardsShuffleViews::ObjectsNamed(object, "LoseCardIcon"))
        icon->setActive(isPoison);
    for (Object* element : CardsShuffleViews::ObjectsNamed(object, "RewardElement")) {
        element->setActive(reward != nullptr);
        if (reward && !isPoison)
            element->Get<RewardElement>()->Init(*reward);
    }
}

void CardsShuffleScreen::PlayOnGameplayCards(std::string_view picked, std::string_view others)
{
    for (int card = 1; card <= GAMEPLAY_CARDS_AMOUNT; ++card) {
        // A removed card has already played its way out, so playing a clip on it would bring it
        // back.
        if (card != m_visualRemovedCard)
            m_gameplayCards[card - 1].animator->Play(card == m_visualCardChoice ? picked : others);
    }
}

void CardsShuffleScreen::DealGameplayCards()
{
    Show("GameplayCardsContainer", true);
    RefreshCardsTypeImage();
    for (GameplayCard& card : m_gameplayCards) {
        card.object->setActive(true);
        card.animator->Play("In");
    }
    Show("MyRewardsText01", true);
    Show("MyRewardsText02", true);
    Show("LoseRewardsText01", false);
    Show("LoseRewardsText02", false);
    PlayEventSound("cardsShuffle{0}CardIn");
}

void CardsShuffleScreen::FlipGameplayCards()
{
    Show("Tutorial02Container", false);
    for (int card = 1; card <= GAMEPLAY_CARDS_AMOUNT; ++card) {
        // Plays the sound once for each card still on the table, not once for the whole flip.
        if (card != m_visualRemovedCard)
            PlayEventSound(m_gotPoison ? "cardsShuffle{0}FlipCardPoison" : "cardsShuffle{0}FlipCardPrize");
    }
    // After poison the other cards are darkened, not turned, so their faces stay hidden and
    // "DarkToActive" can bring them back for another pick.
    PlayOnGameplayCards("ActiveFlip", m_gotPoison ? "InactiveDarken" : "InactiveFlip");
}

void CardsShuffleScreen::ShowPoison()
{
    Show("LoseDescriptionText", true);
    Show("CollectButton", false);
    RefreshContinueButton();
    // Draws the collected prizes in their poisoned form. RemovePoisonCard draws them normally
    // again once the continue is bought.
    RefreshRewards(true);
    m_rewardsContainer->Play(REWARDS_INACTIVE);
    m_rewardsContainer->setSpeed(1);
}

void CardsShuffleScreen::RemovePoisonCard()
{
    PlayBottomBar("Out");
    HideAfterBarOut("ContinueButton");
    Show("LoseDescriptionText", false);
    RefreshRewards(false);
    PlayOnGameplayCards("ActiveOut", "DarkToActive");
    // Set only after the animations start: PlayOnGameplayCards skips the removed card, so setting
    // it earlier would keep the poison card from playing "ActiveOut".
    m_visualRemovedCard = m_visualCardChoice;
    m_rewardsContainer->Play(REWARDS_ACTIVE);
    // Holds the clip at its start, so the prizes come back without the feedback of a new win;
    // GAIN_REWARD sets the speed to 1 again.
    m_rewardsContainer->setSpeed(0);
}

void CardsShuffleScreen::RefreshCardsTypeImage()
{
    const int type = shuffle().GetCardTypeByStep(std::min(visualStep(), CardsShuffleManager::MAX_STEPS));
    // Goes through every type of the current event to switch off the art of the previous stage:
    // for type 2 of 5, "Card02" goes on and the other four go off.
    for (int shownType = 1; shownType <= shuffle().currentMaxCardTypes(); ++shownType) {
        for (Object* art :
            CardsShuffleViews::ObjectsNamed(*Bind("GameplayCardsContainer"), fmt::format("Card{:02}", shownType)))
            art->setActive(shownType == type);
    }
}

void CardsShuffleScreen::RefreshRewards(bool isPoisoned)
{
    Show("RewardsContainer", true);
    Show("MyRewardsText01", !isPoisoned);
    Show("MyRewardsText02", !isPoisoned);
    Show("LoseRewardsText01", isPoisoned);
    Show("LoseRewardsText02", isPoisoned);
    CardsShuffleViews::FillRewardSlots(*Bind("RewardsContainer"), saved().rewardsCollected, isPoisoned);
}

void CardsShuffleScreen::RefreshContinueButton()
{
    Show("ContinueButton", true);
    PlayBottomBar("In");
    const int price = shuffle().GetCoinsPriceToContinue();
    // A price of 0 gets a text of its own, so the button does not offer to continue for 0 coins.
    const std::string label = price == 0
        ? StringManager::GetString("cardsShuffleScreenContinueForFree")
        : StringManager::FormatString("cardsShuffleScreenContinueForPrice", CONTINUE_COINS_SPRITE, price);
    for (Text* part : Bind("ContinueButton/TextContainer")->GetAllInChildren<Text>())
        part->setText(label);
}

void CardsShuffleScreen::OnContinueButtonClicked()
{
    // Taps are accepted in other idle states too, but paying makes sense only while the poison is
    // on show.
    if (m_state != State::IDLE_POISON)
        return;
    if (shuffle().TryToPayCoinsToContinue())
        return SetState(State::REMOVE_POISON_CARD);
    // The state stays IDLE_POISON, so the player can press the button again after buying coins.
    OpenStore();
}

void CardsShuffleScreen::OpenStore()
{
    // With a price of 900 and 250 coins in hand, the store is told that 650 are needed.
    const int lacking = shuffle().GetCoinsPriceToContinue() - Profile::instance().player().coins;
    // The analytics callback captures nothing and reads the saved entry when it is called, so it
    // does not depend on this screen still being there.
    StorePopup::Open({}, {.coinsNeeded = lacking, .uiLocation = name(), .purchaseAnalytics = [] {
                              return Json::Object({{"cardsShuffleStep", saved().currentStep},
                                  {"cardsShuffleNum", saved().runningCount}});
                          }});
}

void CardsShuffleScreen::OnQuitButtonClicked()
{
    // Leaves without asking when there is no run to give up: during the cooldown, at step 1, or
    // after the grand prize, which AfterGameplayCardsOut has already claimed.
    if (shuffle().status() == Status::COOLDOWN || saved().currentStep == 1 || m_state == State::IDLE_GRAND_PRIZE)
        return SetState(State::FADING_OUT);
    PopupManager::instance().Show("cardsShuffleQuit", {this, [this](bool canceled, const Params&) {
                                                           if (canceled)
                                                               return;
                                                           // The run is closed only after the player confirms;
                                                           // a canceled popup leaves the state as it was and
                                                           // play goes on. The first argument is false if the
                                                           // saved entry still has the poison. A completed run
                                                           // passes true for both.
                                                           shuffle().MarkFinishOrClaimCurrentEvent(
                                                               !saved().didGotPoison, false);
                                                           SetState(State::FADING_OUT);
                                                       }});
}

void CardsShuffleScreen::OnLeaving()
{
    if (FeedbackManager::instance().getCoinsTypeInFeedbackList())
        LivesCoinsCounterBridge::SetCoinCounterAutoUpdate(true);
    MusicManager::CrossFade("loop", MUSIC_BACK_DURATION);
}

void CardsShuffleScreen::AfterGameplayCardsOut()
{
    // The choice and the removed card belong to the step just finished. If they were kept, the
    // next deal would still refuse the removed card.
    m_visualCardChoice = m_visualRemovedCard = 0;
    // The screen catches up with the saved step only now, when the old cards are gone.
    m_visualStep = saved().currentStep;
    // A win at the last step moves the saved step to MAX_STEPS + 1, which marks the run as
    // complete. The event is claimed before the grand prize animation, so the claim does not
    // depend on the player watching it.
    if (visualStep() > CardsShuffleManager::MAX_STEPS) {
        shuffle().MarkFinishOrClaimCurrentEvent(true, true);
        return SetState(State::SHOW_GRAND_PRIZE);
    }
    SetState(visualStep() < CARDS_SLIDE_TO_NEXT_STARTING_STEP ? State::MARK_CURRENT_CARD : State::CARDS_SLIDE_TO_NEXT);
}

void CardsShuffleScreen::RunNewStageToast()
{
    // If the three durations were 0.5, 1 and 0.5 seconds, the toast would fade in until 0.5, stay
    // at full opacity until 1.5 and be gone at 2.
    constexpr float HOLD_END = NEW_STAGE_IN_DURATION + NEW_STAGE_IDLE_DURATION;
    constexpr float END = HOLD_END + NEW_STAGE_OUT_DURATION;
    float opacity = 1;
    if (m_timer < NEW_STAGE_IN_DURATION)
        opacity = Easing::Apply(0, 1, m_timer, NEW_STAGE_IN_DURATION, Easing::IN_OUT_SINE);
    else if (m_timer >= HOLD_END)
        opacity = Easing::Apply(1, 0, m_timer - HOLD_END, NEW_STAGE_OUT_DURATION, Easing::IN_OUT_SINE);
    m_newStageToast->setOpacity(opacity);
    if (m_timer >= END) {
        // The last frame usually lands a little past END, so the opacity is set to exactly 0. The
        // toast object stays active but unseen until the next fade-in hides it.
        m_newStageToast->setOpacity(0);
        SetState(State::GAMEPLAY_CARDS_ENTER);
    }
}

// The bar

void CardsShuffleScreen::PlayBottomBar(std::string_view state, bool atEnd)
{
    // The last argument is the normalised start time: 1 puts the bar straight into the clip's
    // final pose, as the Refresh methods need during the fade-in, and 0 plays the movement.
    m_bottomBar->Play(state, atEnd ? 1.f : 0.f);
}

void CardsShuffleScreen::HideAfterBarOut(std::string_view button)
{
    // The callback runs later, when the text behind the string_view may be gone, so it keeps its
    // own copy of the name.
    AfterUnscaled(BUTTONS_OUT_DURATION, [this, button = std::string(button)] { Show(button, false); });
}

Text& CardsShuffleScreen::text(std::string_view name)
{
    return *Bind<Text>(name);
}

void CardsShuffleScreen::Show(std::string_view name, bool shown)
{
    Bind(name)->setActive(shown);
}

} // namespace rummage
