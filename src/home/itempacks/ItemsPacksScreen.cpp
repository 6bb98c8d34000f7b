/*
 * Builds a vertical list of cards from PacksManager's packs each time the screen is shown, and
 * moves that list in two ways. SnapTo brings the last unlocked card to the middle and remembers it
 * as the target; the scroll buttons then ease between that target and the ends of the list through
 * SmoothScroll, a component on the same object. One tooltip serves all the cards and is hung under
 * the marker that asked for it. BuildCards has to fill the card list before SnapTo walks it, and
 * SnapTo has to run before the scroll buttons have anywhere to go.
 */
#include "home/itempacks/ItemsPacksScreen.h"

#include "analytics/AnalyticsManager.h"
#include "app/tweens/Tweener.h"
#include "app/widgets/ScrollViewHelper.h"
#include "app/windows/transitions/Fader.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/pointer/Input.h"
#include "home/itempacks/ItemsPackCardElement.h"
#include "home/itempacks/ItemsPackCommingSoonCardElement.h"
#include "level/packs/PacksManager.h"

#include <algorithm>

namespace rummage {
namespace {

constexpr float FADER_HOLD = 0.1f;
constexpr float SCROLL_BUTTON_DURATION = 1;
/// Below this speed, in units a second, the list counts as still.
constexpr float SCROLLING_SPEED = 0.01f;

} // namespace

/// Eases the list from where it is to a card, on game time, in 3t² − 2t³.
class ItemsPacksScreen::SmoothScroll : public Component {
public:
    // A call during a running scroll starts over from where the list stands now, so a second press
    // does not make it jump.
    void Begin(ScrollView& scroll, float end, float duration)
    {
        m_scroll = scroll;
        m_start = scroll.normalizedPosition(VERTICAL);
        m_end = end;
        m_duration = duration;
        m_elapsed = 0;
    }

private:
    void Update() override
    {
        if (!m_scroll)
            return;
        m_elapsed += Time::deltaTime();
        // From 0.2 to 0.8, a quarter of the way through the duration, t is 0.25, eased is 0.15625
        // and the position is 0.29375. A zero duration counts as finished, which also avoids
        // dividing by it.
        const float t = m_duration > 0 ? std::clamp(m_elapsed / m_duration, 0.f, 1.f) : 1;
        const float eased = t * t * (3 - 2 * t);
        m_scroll->setNormalizedPosition(
            VERTICAL, m_elapsed >= m_duration ? m_end : m_start + eased * (m_end - m_start));
        // Letting go of the list ends the scroll; otherwise each later frame would pin the list to
        // m_end against the player's drag.
        if (m_elapsed >= m_duration)
            m_scroll = {};
    }

    Ref<ScrollView> m_scroll;
    float m_start = 0;
    float m_end = 0;
    float m_duration = 0;
    float m_elapsed = 0;
};

void ItemsPacksScreen::OnInit()
{
    m_content = Bind("ItemPacksContainer");
    m_scrollRect = Bind<ScrollView>("ScrollView");
    m_progressBarToolTip = Bind("ProgressBarToolTip");
    m_progressBarToolTipText = Bind<Text>("ProgressBarToolTip/ProgressBarToolTipText");
    m_smoothScroll = &object().Add<SmoothScroll>();
    ItemsPackCardElement::OnTooltip.Subscribe(this, &ItemsPacksScreen::OnTooltip);
}

void ItemsPacksScreen::OnShow(const Params& params)
{
    AnalyticsManager::ReportEvent("uiInteraction",
        Json::Object({{"uiType", "screen"}, {"uiLocation", object().name()}, {"uiName", "ItemPacksScreen"}}));
    BuildCards();
    FadingScreen::OnShow(params);
    Fader::instance().Show();
}

void ItemsPacksScreen::BuildCards()
{
    // The tooltip stays, though the card that it stands on goes.
    m_progressBarToolTip->SetParent(object());
    m_progressBarToolTip->setActive(false);
    m_content->DestroyChildren();
    m_elements.clear();
    for (const PackProperties* pack : PacksManager::instance().packs()) {
        const Ref<ItemsPackCardElement> card
            = Templates::Instantiate<ItemsPackCardElement>(pack->suitecasePrefab, *m_content);
        if (!card)
            continue;
        card->Init(*pack);
        // A card learns where the next one unlocks, and the last is told nothing. A pack that
        // yields no card is skipped: with levels 10, 20 and 30 and no card for 20, the first gets
        // 30.
        if (!m_elements.empty())
            m_elements.back()->SetNextUnlockLevel(pack->unlockLevel);
        m_elements.push_back(card);
    }
    if (const auto comingSoon
        = Templates::Instantiate<ItemsPackCommingSoonCardElement>(COMMING_SOON_PACK_PREFAB, *m_content))
        comingSoon->Init();
}

float ItemsPacksScreen::holdSeconds() const
{
    return FADER_HOLD;
}

void ItemsPacksScreen::Update()
{
    // A tooltip stays until the next touch; one on a marker opens it again as the finger lifts.
    if (m_progressBarToolTip->isActive() && Input::hasTouchBegun())
        m_progressBarToolTip->setActive(false);
    FadingScreen::Update();
    if (isHolding())
        return;
    if (glm::length(m_scrollRect->velocity()) > SCROLLING_SPEED)
        PlayScrollButtonTweens();
}

bool ItemsPacksScreen::TakesTap(const std::string& button) const
{
    if (button == "ExitButton" || button == "CloseButton")
        return isIdle();
    return button == "TopButton" || button == "BottomButton" || FadingScreen::TakesTap(button);
}

void ItemsPacksScreen::OnButtonClicked(const std::string& name)
{
    if (!TakesTap(name))
        return;
    if (name == "ExitButton" || name == "CloseButton")
        FadeOutHome();
    else if (name == "TopButton" || name == "BottomButton")
        OnScrollButton(name == "TopButton");
}

// The cards keep the order of packs(), so the last unlocked one wins. With none unlocked the
// target stays empty, the list is not moved and the scroll buttons only play their tweens.
void ItemsPacksScreen::SnapTo()
{
    m_targetNode = {};
    const PacksManager& packs = PacksManager::instance();
    for (const Ref<ItemsPackCardElement>& card : m_elements) {
        card->Refresh();
        if (packs.IsUnlocked(card->pack().id))
            m_targetNode = card;
    }
    if (m_targetNode)
        ScrollViewHelper::ScrollToChildVertical(
            *m_scrollRect, *m_targetNode->object().Get<RectTransform>(), ScrollViewHelper::MIDDLE);
}

// Visible means wholly inside the viewport, edges included. With a view from y 0 to 100, a card
// from 80 to 120 is Above and one from -20 to 30 is Below; one that sticks out both ways is Above,
// since that is tested first. Undefined is left for a card that overflows only sideways.
ItemsPacksScreen::ECardVisibility ItemsPacksScreen::GetCardVisibility(
    const RectTransform& card, const ScrollView& scroll)
{
    const Rect cardRect = card.worldRect();
    const Rect view = scroll.viewport().worldRect();
    if (cardRect.min.x >= view.min.x && cardRect.min.y >= view.min.y && cardRect.max.x <= view.max.x
        && cardRect.max.y <= view.max.y)
        return ECardVisibility::Visible;
    if (cardRect.max.y > view.max.y)
        return ECardVisibility::Above;
    if (cardRect.min.y < view.min.y)
        return ECardVisibility::Below;
    return ECardVisibility::Undefined;
}

void ItemsPacksScreen::OnScrollButton(bool isTop)
{
    PlayScrollButtonTweens();
    if (!m_targetNode || m_content->children().empty())
        return;
    // With the target above, the top button goes to the target, and pressed again once that is
    // visible, on to the last child. With the target below, it goes straight to the last child.
    // The bottom button mirrors this.
    const ECardVisibility seen = GetCardVisibility(*m_targetNode->object().Get<RectTransform>(), *m_scrollRect);
    // The list is laid out upwards: its last child is at the top.
    const bool isTowardsEnd = isTop ? seen == ECardVisibility::Visible || seen == ECardVisibility::Below
                                    : seen == ECardVisibility::Visible || seen == ECardVisibility::Above;
    const Object* end = isTop ? m_content->children().back() : m_content->children().front();
    SmoothScrollTo(isTowardsEnd ? *end->Get<RectTransform>() : *m_targetNode->object().Get<RectTransform>(),
        SCROLL_BUTTON_DURATION);
}

void ItemsPacksScreen::SmoothScrollTo(const RectTransform& target, float duration)
{
    const float end = ScrollViewHelper::GetChildScrollPositionVertical(*m_scrollRect, target);
    m_smoothScroll->Begin(*m_scrollRect, end, duration);
}

void ItemsPacksScreen::PlayScrollButtonTweens()
{
    for (const std::string_view button : {"TopButton", "BottomButton"}) {
        if (Tweener* tween = Bind(button)->Get<Tweener>(); tween && !tween->isPlaying())
            tween->Play();
    }
}

void ItemsPacksScreen::OnTooltip(ItemsPackCardElement& card, const PackProperties& pack, bool isPlane)
{
    if (Object* anchor = isPlane ? card.tooltipPlaneLocator() : card.tooltipDotLocator()) {
        m_progressBarToolTip->SetParent(*anchor);
        m_progressBarToolTip->setLocalScale(1);
        m_progressBarToolTip->setLocalPosition(Vec3(0));
    }
    const PacksManager& packs = PacksManager::instance();
    const PackProperties* spoken = &pack;
    // A plane speaks for the pack after its own: of packs A, B and C, the plane on B names C, and
    // the plane on C, with no successor, names C itself. The search compares addresses, so a copy
    // of a pack would not be found.
    if (isPlane) {
        const auto all = packs.packs();
        const auto found = std::ranges::find(all, &pack);
        if (found != all.end() && std::next(found) != all.end())
            spoken = *std::next(found);
    }
    // With a progress of 9, a pack that unlocks at 10 opens nothing and one that unlocks at 11
    // does.
    if (spoken->unlockLevel <= packs.progress() + 1)
        return;
    m_progressBarToolTipText->setText(ItemsPackCardElement::UnlockText(*spoken, isPlane));
    m_progressBarToolTip->setActive(true);
    m_progressBarToolTip->Get<Tweener>()->Play();
}

} // namespace rummage
