/*
 * Drives the album book as a small state machine: SetState starts a clip and resets a timer, and
 * Update moves on once the clip's length has passed. Page buttons and swipes both end in Turn,
 * which needs an idle book. A turn moves the navigation at once, but the old set stays on the page
 * until the clip's own event calls Refresh. The page shown is a copy in m_set, while the
 * navigation looks its set up in the running album.
 */
#include "features/album/panel/CollectiblesAlbumOverlay.h"

#include "analytics/AnalyticsManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/strings/TextGroup.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/pointer/Input.h"
#include "engine/values/Format.h"
#include "features/album/CollectionManager.h"
#include "features/album/cards/CollectiblesCardElement.h"
#include "features/album/panel/CollectiblesAlbumElement.h"
#include "profile/Profile.h"
#include "profile/album/ProfileCollection.h"

#include <algorithm>
#include <cmath>

namespace rummage {

// Navigation

void CollectibleAlbumNavigation::Init()
{
    // Without a running album the former count stays.
    if (const CardsCollection* album = CollectionManager::instance().currentCollection())
        m_maxPage = static_cast<int>(album->sets.size());
}

const CardsSet* CollectibleAlbumNavigation::GetCurrentSet() const
{
    const CardsCollection* album = CollectionManager::instance().currentCollection();
    if (!album || m_currentPage < 0 || m_currentPage >= static_cast<int>(album->sets.size()))
        return nullptr;
    return &album->sets[static_cast<size_t>(m_currentPage)];
}

void CollectibleAlbumNavigation::SetCurrentPage(int page)
{
    // The upper bound is applied last: with 5 sets, 7 becomes 4 and -3 becomes 0, while with 0
    // sets min(0, -1) gives -1, at which both CanFlip checks are false.
    m_currentPage = std::min(std::max(page, 0), m_maxPage - 1);
}

// The book

void CollectiblesAlbumOverlay::Init()
{
    m_animator = object().Get<Animator>();
    const auto wire = [this](std::string_view name, auto action) {
        const auto button = Bind<Button>(name);
        // Dropping this owner's earlier handler first lets Init run again without a click acting
        // twice.
        button->OnClick.Unsubscribe(Owner(this));
        button->OnClick.Subscribe(this, action);
    };
    wire("NextButton", [this] { OnNextPage(); });
    wire("PreviousButton", [this] { OnPrevPage(); });
    wire("CloseButton", [this] { SetState(State::ANIMATING_OUT); });
    wire("BackButton", [this] { Bind("CardDisplayContainer")->setActive(false); });
}

// Init must have set m_animator before this or OnDisable runs. Two of the three events are static
// and outlive the book, so each subscription needs its counterpart in OnDisable.
void CollectiblesAlbumOverlay::OnEnable()
{
    CollectiblesCardElement::OnShowCardInfo.Subscribe(this, &CollectiblesAlbumOverlay::ShowCardInfo);
    m_animator->OnStringEvent.Subscribe(this, &CollectiblesAlbumOverlay::OnClipEvent);
    CollectionManager::OnEventEnded.Subscribe(this, [this] { Hide(); });
}

void CollectiblesAlbumOverlay::OnDisable()
{
    CollectiblesCardElement::OnShowCardInfo.Unsubscribe(Owner(this));
    m_animator->OnStringEvent.Unsubscribe(Owner(this));
    CollectionManager::OnEventEnded.Unsubscribe(Owner(this));
}

void CollectiblesAlbumOverlay::Show(const CardsSet& set, int pageIndex, int maxPages)
{
    Refresh(set, pageIndex, maxPages);
    SetState(State::ANIMATING_IN);
}

void CollectiblesAlbumOverlay::Refresh(const CardsSet& set, int pageIndex, int maxPages)
{
    // A copy, so that MarkPageViewed and OnHide still have the set after the album has ended.
    m_set = set;
    m_pageIndex = pageIndex;
    m_maxPages = maxPages;
    AnalyticsManager::ReportEvent("uiInteraction",
        Json::Object({{"uiType", "screen"}, {"uiLocation", object().name()}, {"uiName", "CollectiblesAlbumOverlay"}}));
    AlbumSetLook::Tint(*this, set);
    Bind<TextGroup>("TitleTextContainer")->setText(set.localizedName());
    const auto& paid = CollectionManager::entry().collectedSets;
    const bool isPaid = std::ranges::find(paid, set.id) != paid.end();
    Bind("CompleteContainer")->setActive(isPaid);
    Bind("ProgressBar")->setActive(!isPaid);
    if (!isPaid) {
        // Only cards held with a copy count here: the book's bar may stand below a tile's full one.
        AlbumSetLook::ShowProgress(*this, set);
    }
    // An enlarged card left open would lie over the new page, and OnEndDrag refuses swipes while
    // one is open.
    Bind("CardDisplayContainer")->setActive(false);
    FillCards();
    OnCardsViewed.Raise();
    Profile::Save();
    // The index counts from 0, so page 0 of 5 reads 1/5. The arrows below follow m_navigation and
    // not pageIndex, so the navigation must already stand on this page.
    Bind<Text>("PageAmountText")->setText(Format("{0}/{1}", m_pageIndex + 1, m_maxPages));
    Bind("NextButton")->setActive(m_navigation.CanFlipToTheNextPage());
    Bind("PreviousButton")->setActive(m_navigation.CanFlipToThePrevPage());
}

void CollectiblesAlbumOverlay::FillCards()
{
    const auto grid = Bind("CardsContainer");
    grid->DestroyChildren();
    const CollectionManager& album = CollectionManager::instance();
    for (const Card& card : m_set.cards) {
        if (album.Owns(card.id)) {
            const auto slot = Templates::Instantiate<CollectiblesCardElement>("CollectiblesCard", *grid);
            slot->Init(card);
            slot->SetNewStatus();
        } else {
            Templates::Instantiate<CollectiblesInactiveCardElement>("CollectiblesCardInactive", *grid)->Init(card);
        }
    }
}

void CollectiblesAlbumOverlay::SetState(State state)
{
    m_state = state;
    // Update measures this timer against the clip begun below, so it has to start from 0 at every
    // change of state.
    m_timer = 0;
    switch (state) {
    case State::HIDDEN:
        setActive(false);
        OnHide.Raise(m_set);
        break;
    case State::ANIMATING_IN:
        setActive(true);
        m_animator->Play("In");
        SoundEffectManager::Play("albumOpen");
        break;
    case State::ANIMATING_OUT:
        m_animator->Play("Out");
        SoundEffectManager::Play("albumClose");
        break;
    case State::ANIMATING_FLIP_RIGHT:
        // LengthOf is given the clip's full name and Play the short one; the two have to be
        // changed together, or the turn ends at the wrong time.
        m_flipAnimationTime = m_animator->LengthOf("CollectiblesAlbumOverlayFlipRight");
        m_animator->Play("FlipRight");
        break;
    case State::ANIMATING_FLIP_LEFT:
        m_flipAnimationTime = m_animator->LengthOf("CollectiblesAlbumOverlayFlipLeft");
        m_animator->Play("FlipLeft");
        break;
    case State::ANIMATING_IDLE: break;
    }
}

void CollectiblesAlbumOverlay::Update()
{
    m_timer += Time::unscaledDeltaTime();
    FollowSwipe();
    // Read after FollowSwipe, since a swipe may have begun a turn in this very frame; its timer
    // then stands at 0 and the turn runs its full length.
    const bool isFlipping = m_state == State::ANIMATING_FLIP_LEFT || m_state == State::ANIMATING_FLIP_RIGHT;
    if (m_state == State::ANIMATING_IN && m_timer >= m_animator->LengthOf("CollectiblesAlbumOverlayIn"))
        SetState(State::ANIMATING_IDLE);
    else if (isFlipping && m_timer >= m_flipAnimationTime)
        SetState(State::ANIMATING_IDLE);
    else if (m_state == State::ANIMATING_OUT && m_timer >= m_animator->LengthOf("CollectiblesAlbumOverlayOut"))
        SetState(State::HIDDEN);
}

void CollectiblesAlbumOverlay::MarkPageViewed()
{
    for (ProfileCard& held : CollectionManager::entry().cards) {
        if (m_set.FindCard(held.id))
            held.isViewed = true;
    }
    Profile::Save();
}

void CollectiblesAlbumOverlay::Turn(State flip)
{
    // Comes before the clip starts, while m_set is still the page being left; the clip's event
    // replaces it with the next one.
    MarkPageViewed();
    SoundEffectManager::Play("albumPageFlip");
    SetState(flip);
    if (flip == State::ANIMATING_FLIP_RIGHT)
        m_navigation.NextPage();
    else
        m_navigation.PrevPage();
}

void CollectiblesAlbumOverlay::OnNextPage()
{
    // A press during a clip is dropped, so turns can't overlap and the navigation can't get two
    // pages ahead of what is shown.
    if (m_state == State::ANIMATING_IDLE && m_navigation.CanFlipToTheNextPage())
        Turn(State::ANIMATING_FLIP_RIGHT);
}

void CollectiblesAlbumOverlay::OnPrevPage()
{
    if (m_state == State::ANIMATING_IDLE && m_navigation.CanFlipToThePrevPage())
        Turn(State::ANIMATING_FLIP_LEFT);
}

/// The new page's content appears midway through the turn, where the clip says.
void CollectiblesAlbumOverlay::OnClipEvent(const std::string& event)
{
    if (event != "FlipLeft" && event != "FlipRight")
        return;
    // Null once the album has ended; the old page then stays.
    if (const CardsSet* set = m_navigation.GetCurrentSet())
        Refresh(*set, m_navigation.currentPage(), m_maxPages);
}

void CollectiblesAlbumOverlay::ShowCardInfo(const Card& card, CollectiblesCardElement& slot)
{
    Bind("CardDisplayContainer")->setActive(true);
    const auto large = Bind<CollectiblesCardElement>("CardDisplayContainer/CollectiblesCard");
    large->Init(card);
    large->SetInteractionEnabled(false);
    CollectionManager::entry().ViewCard(card.id);
    slot.SetNewStatus();
    Profile::Save();
}

void CollectiblesAlbumOverlay::OnEndDrag(Vec2 start, Vec2 end)
{
    if (m_state != State::ANIMATING_IDLE || Bind("CardDisplayContainer")->isActive())
        return;
    const float dx = end.x - start.x;
    // A drag of exactly 100 sideways and 120 up or down still counts. From x 400 to x 250, dx is
    // -150 and the next page comes; from 250 to 400 it is 150 and the previous one comes.
    if (std::abs(dx) < SWIPE_MIN_DISTANCE || std::abs(end.y - start.y) > SWIPE_MAX_VERTICAL_OFFSET)
        return;
    if (dx > 0)
        OnPrevPage();
    else
        OnNextPage();
}

/// A finger that lands on the book and lifts again is a drag from where it landed to where it lifted.
void CollectiblesAlbumOverlay::FollowSwipe()
{
    // The start is cleared as it is used, so one landing gives at most one drag, and a lift with
    // no start recorded is ignored.
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == Touch::Phase::BEGAN)
            m_swipeStartPosition = touch.position;
        else if (touch.phase == Touch::Phase::ENDED && m_swipeStartPosition)
            OnEndDrag(*std::exchange(m_swipeStartPosition, std::nullopt), touch.position);
    }
}

} // namespace rummage
