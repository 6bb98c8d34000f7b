// The screen of a cards shuffle event: a row of 25 level cards with the grand prize at its end, four face-down cards to
// pick from, the prizes of the run, and a bar with the play, collect and continue buttons. Each visit rebuilds the run
// from the save and plays it on from where it stood. Its states follow one another as their clips end.
#pragma once

#include "home/FadingScreen.h"
#include "profile/records/Reward.h"

#include <array>
#include <string>
#include <string_view>

namespace rummage {

class Animator;
class CanvasGroup;
class CardsShuffleTutorialOverlay;
class RectTransform;
class Text;

class CardsShuffleScreen : public FadingScreen {
public:
    enum class State {
        INITIAL,
        FADING_IN,
        IDLE_INTRO,
        CARDS_SLIDE_TO_START,
        MARK_CURRENT_CARD,
        GAMEPLAY_CARDS_ENTER,
        IDLE_GAMEPLAY_CARDS_READY,
        CARD_CHOSEN,
        IDLE_POISON,
        REMOVE_POISON_CARD,
        GAIN_REWARD,
        GAMEPLAY_CARDS_OUT,
        CARDS_SLIDE_TO_NEXT,
        NEW_STAGE,
        SHOW_GRAND_PRIZE,
        IDLE_GRAND_PRIZE,
        FADING_OUT,
    };

    /// Seconds between the bar's "Out" and the switching off of the button that it hid.
    static constexpr float BUTTONS_OUT_DURATION = 0.42f;
    static constexpr float CARDS_SLIDE_TO_START_DURATION = 2.1f;
    static constexpr float CARDS_SLIDE_TO_NEXT_DURATION = 0.25f;
    /// From this step on the row slides to the step's card before marking it.
    static constexpr int CARDS_SLIDE_TO_NEXT_STARTING_STEP = 7;
    /// Seconds of the new stage toast: in, held, out.
    static constexpr float NEW_STAGE_IN_DURATION = 1;
    static constexpr float NEW_STAGE_IDLE_DURATION = 1;
    static constexpr float NEW_STAGE_OUT_DURATION = 1.5f;
    static constexpr int GAMEPLAY_CARDS_AMOUNT = 4;
    static constexpr std::string_view CONTINUE_COINS_SPRITE = "<sprite=\"Coin\" index=0>";

    State state() const { return m_state; }
    bool IsInputEnabled() const override;

private:
    struct GameplayCard {
        Ref<Object> object;
        Ref<Animator> animator;
    };
    struct LevelCard {
        Ref<Object> object;
        Ref<Animator> animator;
    };

    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnButtonClicked(const std::string& name) override;
    void Update() override;
    void RefreshVisual() override { SetState(State::FADING_IN); }
    void OnArrived() override { LeaveFadeIn(); }
    /// Back to the home screen's music, with the coins counter following again.
    void OnLeaving() override;

    void SetState(State state);
    void EnterState(State state);
    void RunState();
    bool AcceptsTaps() const;
    /// The step whose cards are on the table; the save moves on as soon as a prize is picked.
    int visualStep() const { return m_visualStep; }

    // Entering
    void RefreshVisualInitialState();
    void RefreshFromCooldown();
    void RefreshAtStart();
    void RefreshMidRun();
    void LeaveFadeIn();
    void CheckIfReady();

    // The row of level cards
    float PlaceOf(int step) const;
    void StartSlide(float from, float to, float duration, State next);
    void RunSlide();
    void MarkCurrentCard();
    void RunMarkCurrentCard();
    void SetCardSorting(LevelCard& card, int order);

    // The table
    void StartRun();
    void OnCardButtonClicked(int card);
    void ShowOtherCards(std::vector<Reward>& shown);
    void UpdateRewardAndPoison(int card, bool isPoison, const Reward* reward);
    void PlayOnGameplayCards(std::string_view picked, std::string_view others);
    void DealGameplayCards();
    /// Turns the picked card and the others over, a poison darkening the rest.
    void FlipGameplayCards();
    /// The lost prizes and the offer to continue.
    void ShowPoison();
    /// After a paid continue: the poison card leaves, and the prizes are back.
    void RemovePoisonCard();
    void RefreshCardsTypeImage();
    void RefreshRewards(bool isPoisoned);
    void RefreshContinueButton();
    void OnContinueButtonClicked();
    void OnQuitButtonClicked();
    void OpenStore();
    void AfterGameplayCardsOut();
    /// The new stage toast fades in, holds and fades out; the next cards follow.
    void RunNewStageToast();

    // The bar
    void PlayBottomBar(std::string_view state, bool atEnd = false);
    void HideAfterBarOut(std::string_view button);
    void ShowTutorialOverlay();

    GameplayCard& picked() { return m_gameplayCards[m_visualCardChoice - 1]; }
    Text& text(std::string_view name);
    void Show(std::string_view name, bool shown);

    State m_state = State::INITIAL;
    float m_timer = 0;
    int m_visualStep = 1;
    int m_visualCardChoice = 0;
    int m_visualRemovedCard = 0;
    bool m_gotPoison = false;
    bool m_needToCheckIfReady = false;
    float m_fromAnchorPosX = 0;
    float m_targetAnchorPosX = 0;
    float m_slideDuration = 0;
    State m_afterSlide = State::MARK_CURRENT_CARD;
    int m_currentLevelCard = 0;
    int m_formerLevelCard = 0;

    std::array<GameplayCard, GAMEPLAY_CARDS_AMOUNT> m_gameplayCards;
    std::array<LevelCard, 25> m_levelCards;
    Ref<RectTransform> m_levelCardsList;
    Ref<RectTransform> m_scrollView;
    Ref<Animator> m_rewardsContainer;
    Ref<Animator> m_bottomBar;
    Ref<Object> m_grandPrizeContainer;
    Ref<Animator> m_grandPrizeAnimator;
    Ref<CanvasGroup> m_newStageToast;
    Ref<CardsShuffleTutorialOverlay> m_tutorialOverlay;
};

} // namespace rummage
