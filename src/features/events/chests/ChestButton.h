// A chest's home button: a ring that fills with what the last level earned, and a shine once the chest is full.
#pragma once

#include "features/events/chests/Chest.h"
#include "home/buttons/HomePanelButtonBase.h"

namespace rummage {

class Graphic;
class UIParticles;

class ChestButton : public HomePanelButtonBase {
public:
    bool isFeatureActive() const override { return m_chest.isEnabled(); }
    bool isGoingToShowPopupOrScreen() const override { return m_chest.isEnabled() && m_chest.isFull(); }
    bool forceHideNotification() const override { return isGoingToShowPopupOrScreen(); }
    bool interactWhileOffline() const override { return true; }
    bool animating() const override { return static_cast<bool>(m_animation); }

    void Init() override;
    /// Shows the chest as it was before the level just played, so that the intro can count up.
    void Refresh() override;
    void OnClicked() override;

protected:
    explicit ChestButton(const Chest& chest) : m_chest(chest) { }

    /// The stars or levels that the intro has still to count up.
    virtual int uncounted() const = 0;
    virtual void ShowObjective(float fraction) = 0;

    void Play(Coroutine animation);
    /// Runs the ring up by the last `amount`.
    Coroutine Fill(int amount, bool speedsUp);
    Coroutine ShineIfFull(std::string clip);

private:
    void setProgress(float fraction);
    void ShowFull(bool isFull);

    const Chest& m_chest;
    Ref<Routine> m_animation;
    Ref<Graphic> m_fill;
    Ref<Object> m_progressBarFullAnimation;
    Ref<UIParticles> m_spark;
};

class StarChestButton : public ChestButton {
public:
    StarChestButton();

    bool isGoingToShowPopupOrScreen() const override;
    void Animate() override;
    void ResetButton() override;
    /// Opens the full chest and starts the next with the stars that it did not need. The ring leaves them out until
    /// AnimateProgressOnly. They go with the claim, since Play may be pressed before they have been counted up.
    void OpenWithSurplus(int stars);
    void AnimateProgressOnly();

private:
    int uncounted() const override;
    void ShowObjective(float fraction) override;
    Coroutine Collect(int stars);
    Coroutine FillStars(int stars);

    int m_uncountedSurplus = 0;
};

class LevelChestButton : public ChestButton {
public:
    LevelChestButton();

    void Animate() override;

private:
    int uncounted() const override;
    void ShowObjective(float fraction) override;
    Coroutine FillOneLevel();
};

} // namespace rummage
