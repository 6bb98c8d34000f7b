/*
 * Draws one slot of the board and passes its taps to the owner. OnCreate finds the parts and
 * subscribes the buttons once, and Init fills in the price, prize and state. The collected and
 * locked flags then decide what a tap does and which button is seen.
 */
#include "features/events/challenges/pearl/PearlChallengeRedesignElement.h"

#include "app/strings/StringManager.h"
#include "base/Utils.h"
#include "economy/rewards/RewardElement.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "features/events/challenges/pearl/PearlChallengeRedesignManager.h"

namespace rummage {
namespace {

constexpr std::string_view COMPLETE_CLIP = "PearlChallengeCardComplete";

} // namespace

void PearlChallengeRedesignElement::OnCreate()
{
    m_animator = object().Get<Animator>();
    m_tooltip = Bind("Tooltip");
    m_tooltipText = Bind<Text>("Tooltip/TooltipText");
    // The open and the locked button share one handler. It reads the flags at the time of the tap,
    // so Unlock and AnimateCollected need no new subscription.
    for (Button* button : object().GetAllInChildren<Button>()) {
        button->OnClick.Subscribe(this, [this] {
            if (!m_isCollected && m_clickCallback)
                m_clickCallback(*this, m_saleNum, m_isLocked);
        });
    }
}

void PearlChallengeRedesignElement::Init(ClickCallback callback, int saleNum, bool isCollected, bool isLocked)
{
    m_clickCallback = std::move(callback);
    m_saleNum = saleNum;
    m_isCollected = isCollected;
    const std::string price = std::to_string(PearlChallengeRedesignManager::GetSalePrice(saleNum));
    for (Object* label : Utils::FindGameObjects(object(), "AmountText"))
        label->Get<Text>()->setText(price);
    // Slots count from 0 and prizes from 1, so slot 0 asks for the rewards numbered 1.
    const std::vector<Reward> rewards = PearlChallengeRedesignManager::instance().GetRewards(saleNum + 1);
    // The single picture is filled only for exactly one reward; with none or several it is hidden.
    Bind("RewardElement")->setActive(rewards.size() == 1);
    if (rewards.size() == 1)
        Bind<RewardElement>("RewardElement")->Init(rewards.front());
    Bind("CollectedMark")->setActive(isCollected);
    Bind<CanvasGroup>("PurchaseButton")->setOpacity(1);
    // Must come before the two lines below: it always turns one of the buttons on, and they hide
    // both again for a collected slot.
    ShowLockedState(isLocked);
    Bind("PurchaseButton")->setActive(!isCollected && !isLocked);
    Bind("PurchaseButtonLocked")->setActive(!isCollected && isLocked);
    HideTooltip();
}

void PearlChallengeRedesignElement::ShowLockedState(bool isLocked)
{
    m_isLocked = isLocked;
    Bind("PurchaseButton")->setActive(!isLocked);
    Bind("PurchaseButtonLocked")->setActive(isLocked);
    m_tooltipText->setText(StringManager::GetString(
        isLocked ? "pearlChallengeRedesignElementLockedState" : "pearlChallengeRedesignElementDontHaveEnough"));
}

void PearlChallengeRedesignElement::Unlock()
{
    // A collected slot is left alone, or its purchase button would appear again.
    if (!m_isCollected)
        ShowLockedState(false);
}

Coroutine PearlChallengeRedesignElement::AnimateCollected()
{
    // Set before the wait, so that taps during the clip are already ignored.
    m_isCollected = true;
    HideTooltip();
    co_await m_animator->PlayToEnd(COMPLETE_CLIP);
    Bind("PurchaseButton")->setActive(false);
}

void PearlChallengeRedesignElement::ShowTooltip()
{
    m_tooltip->Get<Animator>()->Play("Show");
}

void PearlChallengeRedesignElement::HideTooltip()
{
    // Stopped first, so that no clip keeps running on the tooltip once it is made transparent.
    m_tooltip->Get<Animator>()->Stop();
    m_tooltip->GetOrAdd<CanvasGroup>().setOpacity(0);
}

} // namespace rummage
