/*
 * Plays up to three flights one after another, coins, boosters, then lives, and tells the main
 * screen as they land. Animate takes the rewards off the feedback manager's list and gives a clip
 * name to the parts that have something to show. Update waits for the playing clip to finish and
 * starts the next part. Events in the clips drive the arrival handlers, which spark the counters
 * and give unlimited periods their lost time. With no name left, End hides everything and runs the
 * end callback; a pause takes the same way out.
 */
#include "economy/overlays/FeedbackSequenceOverlay.h"

#include "app/TimeScalerManager.h"
#include "app/audio/HapticsManager.h"
#include "app/audio/SoundEffectManager.h"
#include "economy/counters/IWalletScreen.h"
#include "economy/counters/LivesCoinsCounterBridge.h"
#include "economy/overlays/FeedbackManager.h"
#include "economy/rewards/RewardElement.h"
#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/values/Format.h"

#include <algorithm>

namespace rummage {
namespace {

using enum Reward::Type;

struct PartNames {
    const char* container;
    const char* startSound;
};

// Indexed by PartIndex, so the rows must keep its order, which is also the order of play.
constexpr PartNames PART_NAMES[] = {
    {"CoinsRewardContainer", "sequenceRecieveCoins"},
    {"BoostersRewardContainer", "sequenceRecieveBoosts"},
    {"HeartsRewardContainer", "sequenceRecieveHearts"},
};

/// Sounds an arrival, and answers the screen that it happened on.
IWalletScreen* Land(std::string_view sound)
{
    SoundEffectManager::Play(sound);
    HapticsManager::Play(EHapticType::SELECTION);
    return LivesCoinsCounterBridge::mainScreen();
}

/// A flight is drawn relative to its container and ends at the end node.
void AimAt(Object& container, Vec3 target)
{
    // Moves the container by the gap between its end node and the target. With the container at x
    // 100, the node at 130 and the target at 200, the container goes to 170, which carries the
    // node to 200.
    container.setPosition(container.position() + target - container.Find("EndPositionNode")->position());
}

} // namespace

void FeedbackSequenceOverlay::Init()
{
    for (size_t i = 0; i < PART_COUNT; ++i) {
        m_parts[i].container = Bind(PART_NAMES[i].container);
        m_parts[i].animator = Bind<Animator>(PART_NAMES[i].container);
    }
    m_parts[COINS].animator->OnIntEvent.Subscribe(this, &FeedbackSequenceOverlay::OnCoinArrived);
    m_parts[BOOSTERS].animator->OnIntEvent.Subscribe(this, &FeedbackSequenceOverlay::OnBoosterArrived);
    m_parts[LIVES].animator->OnIntEvent.Subscribe(this, &FeedbackSequenceOverlay::OnHeartArrived);
    m_parts[BOOSTERS].animator->OnStringEvent.Subscribe(this, [](const std::string& event) {
        if (event == "boosterShows")
            SoundEffectManager::Play("sequenceBoostShows");
    });
    Application::OnPause.Subscribe(this, [this](bool paused) {
        if (paused && m_isAnimating)
            End();
    });
    Hide();
}

void FeedbackSequenceOverlay::Animate(Callback<> endCallback, Vec3 coinsEndPos, Vec3 livesEndPos, Vec3 boostersEndPos)
{
    StopAllFeedbackAnimations();
    m_isAnimating = true;
    m_endCallback = std::move(endCallback);
    setActive(true);
    TimeScalerManager::instance().OnSpeedupSequenceStarted();

    AimAt(*m_parts[COINS].container, coinsEndPos);
    AimAt(*m_parts[BOOSTERS].container, boostersEndPos);
    AimAt(*m_parts[LIVES].container, livesEndPos);
    // All three are filled before anything plays, because OnBoosterArrived asks whether unlimited
    // lives are still to come.
    FillCoins();
    FillBoosters();
    FillLives();
    StartNextPart();
}

void FeedbackSequenceOverlay::ForceHide()
{
    if (m_isAnimating)
        Hide();
}

void FeedbackSequenceOverlay::StopAllFeedbackAnimations()
{
    m_playing = nullptr;
    for (Part& part : m_parts) {
        part.animName.clear();
        part.didSpark = false;
        part.container->setActive(false);
    }
}

void FeedbackSequenceOverlay::Update()
{
    if (m_playing && m_playing->animator->isDone()) {
        // The last booster has no event in its clip: it lands as the clip ends.
        if (m_playing == &m_parts[BOOSTERS])
            OnBoosterArrived();
        // Cleared before StartNextPart looks for a name, or the same flight would begin again.
        m_playing->animName.clear();
        m_playing->container->setActive(false);
        StartNextPart();
    }
    if (m_playing)
        m_playing->animator->setSpeed(TimeScalerManager::instance().timeScale());
    else if (m_isAnimating)
        End();
}

void FeedbackSequenceOverlay::FillCoins()
{
    const std::optional<Reward> coins = FeedbackManager::instance().getCoinsTypeInFeedbackList();
    if (!coins)
        return;
    m_currCoinsReward = *coins;
    Bind<Text>("CoinRewardText")->setText(Format("+{0}", coins->amount));
    m_parts[COINS].animName = "RewardSequenceOverlayCoinsFlying";
}

void FeedbackSequenceOverlay::FillBoosters()
{
    const std::vector<Reward> boosters = FeedbackManager::instance().getBoosterTypesInFeedbackList();
    // Looks at the whole list, so an unlimited booster beyond the MAX_REWARDS shown still counts.
    m_hasUnlimitedBooster = std::ranges::any_of(boosters, [](const Reward& reward) {
        return reward.type == UNLIMITED_EXTRA_TIME || reward.type == UNLIMITED_SUPER_LIGHTNING;
    });
    // A count of 3 picks the clip RewardSequenceOverlayBoosters03Flying; with none filled the name
    // stays empty and the part is skipped.
    if (const int count = RewardElement::FillAll(object(), "RewardElement{0:D2}", MAX_REWARDS, boosters); count > 0)
        m_parts[BOOSTERS].animName = Format("RewardSequenceOverlayBoosters{0:D2}Flying", count);
}

void FeedbackSequenceOverlay::FillLives()
{
    const std::optional<Reward> lives = FeedbackManager::instance().getLivesTypeInFeedbackList();
    // Set even when there are no lives, so the flag does not linger from the showing before.
    m_hasUnlimitedLives = lives && lives->type == UNLIMITED_LIFE;
    if (!lives)
        return;
    Bind("HeartsRewardContainer/UnlimitedLivesSymbol")->setActive(m_hasUnlimitedLives);
    Bind<Text>("LivesRewardText")->setText(Format(m_hasUnlimitedLives ? "{0}m" : "+{0}", lives->amount));
    m_parts[LIVES].animName = "RewardSequenceOverlayHeartsFlying";
}

void FeedbackSequenceOverlay::StartNextPart()
{
    m_playing = nullptr;
    for (size_t i = 0; i < PART_COUNT && !m_playing; ++i) {
        if (m_parts[i].animName.empty())
            continue;
        m_playing = &m_parts[i];
        m_playing->container->setActive(true);
        m_playing->animator->Play(m_playing->animName);
        SoundEffectManager::Play(PART_NAMES[i].startSound);
    }
}

void FeedbackSequenceOverlay::OnCoinArrived()
{
    IWalletScreen* screen = Land("sequenceCoinReachToBar");
    if (!screen)
        return;
    // The exchange returns the old flag: the first coin gets false and goes on to the spark with
    // the whole reward, while later ones get true and only give feedback.
    if (std::exchange(m_parts[COINS].didSpark, true))
        return screen->OnCoinFeedbackOnly();
    screen->OnCoinSpark();
    screen->OnFirstCoinReachedWallet(m_currCoinsReward);
}

void FeedbackSequenceOverlay::OnBoosterArrived()
{
    // When unlimited lives are still to fly, the time is left for OnHeartArrived, since the
    // manager gives it once and the wait goes on until then.
    if (m_hasUnlimitedBooster && !m_hasUnlimitedLives)
        FeedbackManager::instance().TryGiveMissingUnlimitedTime();
    IWalletScreen* screen = Land("sequenceBoostReachToButton");
    if (!screen)
        return;
    if (std::exchange(m_parts[BOOSTERS].didSpark, true))
        screen->OnPlayButtonFeedbackOnly();
    else
        screen->OnPlayButtonSpark();
}

void FeedbackSequenceOverlay::OnHeartArrived()
{
    FeedbackManager::instance().TryGiveMissingUnlimitedTime();
    if (IWalletScreen* screen = Land("sequenceHeartReachToBar")) {
        screen->OnHeartSpark();
        screen->OnHeartReachedWallet();
    }
}

void FeedbackSequenceOverlay::Hide()
{
    StopAllFeedbackAnimations();
    m_isAnimating = false;
    // Forgetting the claim times here keeps the seconds of this showing from being given back in a
    // later one.
    FeedbackManager::instance().ClearCachedClaimedRewards();
    setActive(false);
    TimeScalerManager::instance().OnSpeedupSequenceEnded();
}

void FeedbackSequenceOverlay::End()
{
    Hide();
    // The callback is taken out of the member before it runs, so it may call Animate and store a
    // new one.
    std::exchange(m_endCallback, {})();
}

} // namespace rummage
