/*
 * Draws a chest's progress as it stood before the last level, then counts it up to what the
 * profile already holds. The profile's counter moves first, so Refresh adds uncounted() back to
 * it, and the intro's Animate plays the difference through Fill and ShineIfFull. One routine at a
 * time runs through Play, and while it does, Refresh leaves the ring alone.
 */
#include "features/events/chests/ChestButton.h"

#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "base/Easing.h"
#include "config/Config.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/UIParticles.h"
#include "engine/scene/Time.h"
#include "engine/values/Checked.h"
#include "features/events/common/ProgressRing.h"
#include "home/HomePanel.h"
#include "profile/Profile.h"
#include "profile/economy/ProfileChests.h"

namespace rummage {
namespace {

constexpr float FILLING_DURATION = 0.5f;
constexpr float STAR_FILLING_DELAY = 0.15f;

} // namespace

void ChestButton::Init()
{
    HomePanelButtonBase::Init();
    m_fill = Bind<Graphic>("ProgressFill");
    m_progressBarFullAnimation = Bind("ProgressBarFullAnimation");
    m_spark = Bind<UIParticles>("Spark");
}

// With an objective of 20, 5 stars left and 3 of them uncounted, 8 count as missing and the ring
// stands at 0.6. The full look goes by the same earlier state, so it waits for ShineIfFull. The
// sum is made in 64 bits because the two ints could overflow.
void ChestButton::Refresh()
{
    RefreshGameObject();
    if (!isActive() || animating())
        return;
    setProgress(m_chest.Fraction(uncounted()));
    ShowFull(int64_t{m_chest.left()} + uncounted() < 1);
}

// Asks the profile, not the ring: a chest that is full but not yet counted up opens at once.
void ChestButton::OnClicked()
{
    if (m_chest.isFull())
        m_chest.Open(panel());
    else
        PopupManager::instance().Show("chestObjective", {}, {{"chest_type", m_chest.popupType}});
}

// The ring takes the raw fraction, the label a clamped one: a surplus that gives 1.2 still reads
// as 20/20.
void ChestButton::setProgress(float fraction)
{
    ProgressRing::Show(*m_fill, *m_spark->object().parent(), fraction);
    ShowObjective(Clamp01(fraction));
}

void ChestButton::ShowFull(bool isFull)
{
    m_progressBarFullAnimation->setActive(isFull);
    SetAvailable(isFull);
}

// Stops the running routine first, so that two never drive the same ring. A button that is not
// live starts nothing.
void ChestButton::Play(Coroutine animation)
{
    StopCoroutine(m_animation);
    if (isLive())
        m_animation = StartCoroutine(std::move(animation));
}

Coroutine ChestButton::Fill(int amount, bool speedsUp)
{
    const float start = m_chest.Fraction(amount);
    const float end = m_chest.Fraction(0);
    m_spark->Play();
    for (float time = 0; time < FILLING_DURATION; time += Time::unscaledDeltaTime()) {
        setProgress(Easing::Apply(start, end, time, FILLING_DURATION, speedsUp ? Easing::IN_CUBIC : Easing::OUT_CUBIC));
        co_await NextFrame();
    }
    // The loop ends without drawing the last step, so the exact end is set here.
    setProgress(end);
    m_spark->Stop();
}

Coroutine ChestButton::ShineIfFull(std::string clip)
{
    if (!m_chest.isFull())
        co_return;
    SoundEffectManager::Play("chestReady");
    Bind<UIParticles>("ReadyBurst")->Play();
    ShowFull(true);
    co_await mainAnimator()->PlayToEnd(clip);
}

StarChestButton::StarChestButton() : ChestButton(STAR_CHEST) { }

// With this setting on, a full star chest announces nothing, and forceHideNotification follows,
// since it asks this method.
bool StarChestButton::isGoingToShowPopupOrScreen() const
{
    return ChestButton::isGoingToShowPopupOrScreen() && !Config::instance().GetValue("starRise.enabled", false);
}

int StarChestButton::uncounted() const
{
    return panel().collected("stars") + m_uncountedSurplus;
}

// The label comes from the ring's fraction, so both count together: 0.6 of 20 reads 12/20.
void StarChestButton::ShowObjective(float fraction)
{
    const int objective = STAR_CHEST.objective();
    SetLabel(fmt::format("{}/{}", RoundToInt(fraction * static_cast<float>(objective)), objective));
}

void StarChestButton::Animate()
{
    const int stars = uncounted();
    // Plays only if the chest was not full before these stars: 2 over after earning 5 plays, 5
    // over after earning 5 does not.
    if (stars > 0 && STAR_CHEST.isEnabled() && int64_t{STAR_CHEST.left()} + stars > 0)
        Play(Collect(stars));
}

void StarChestButton::ResetButton()
{
    ChestButton::ResetButton();
    m_uncountedSurplus = 0;
}

void StarChestButton::OpenWithSurplus(int stars)
{
    // Runs after the reset and before its save: a new objective of 20 with 3 spare stars is saved
    // as 17 left, and uncounted() adds the 3 back.
    const auto carryOver = [this, stars] {
        Profile::instance().chests().starsLeftToCollect = ClampToInt(int64_t{STAR_CHEST.left()} - stars);
        m_uncountedSurplus = stars;
    };
    STAR_CHEST.Open(panel(), {this, carryOver});
}

void StarChestButton::AnimateProgressOnly()
{
    // Zeroed as it is handed over, so a second call cannot count the same stars again.
    if (m_uncountedSurplus > 0)
        Play(FillStars(std::exchange(m_uncountedSurplus, 0)));
}

Coroutine StarChestButton::Collect(int stars)
{
    PlayCollect(stars);
    // The ring waits for an event in the collect animation, which must already be playing.
    co_await mainAnimator()->UntilEvent();
    co_await FillStars(stars);
}

Coroutine StarChestButton::FillStars(int stars)
{
    co_await Fill(stars, false);
    co_await WaitUnscaledSeconds(STAR_FILLING_DELAY);
    co_await ShineIfFull("StarChestIconCollectBtn");
}

LevelChestButton::LevelChestButton() : ChestButton(LEVEL_CHEST) { }

int LevelChestButton::uncounted() const
{
    return panel().regularLevelCompleted() ? 1 : 0;
}

void LevelChestButton::ShowObjective(float)
{
    const int level = Profile::instance().chests().calculatedReachLevelChestObjective();
    SetLabel(StringManager::FormatString("levelChestButtonObjective", level));
}

void LevelChestButton::Animate()
{
    if (LEVEL_CHEST.isEnabled() && uncounted() > 0 && LEVEL_CHEST.left() >= -1)
        Play(FillOneLevel());
}

Coroutine LevelChestButton::FillOneLevel()
{
    co_await Fill(1, LEVEL_CHEST.isFull());
    co_await ShineIfFull("LevelChestIconCollectBtn");
}

} // namespace rummage
