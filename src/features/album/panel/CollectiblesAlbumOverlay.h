// The album book: one set a page, its cards held face up and the missing ones as empty places, the set's progress
// and reward. Pages turn by the buttons or a swipe; leaving a page marks its cards as seen, and a card tapped is
// shown large.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "features/album/AlbumCatalogue.h"

#include <optional>

namespace rummage {

class Animator;
class CollectiblesCardElement;

/// The page of the book and the number of pages.
class CollectibleAlbumNavigation {
public:
    /// The number of sets of the running album, when one runs.
    void Init();
    /// Null outside the pages.
    const CardsSet* GetCurrentSet() const;
    void NextPage() { SetCurrentPage(m_currentPage + 1); }
    void PrevPage() { SetCurrentPage(m_currentPage - 1); }
    /// Kept within the pages; -1 when there are none.
    void SetCurrentPage(int page);
    bool CanFlipToTheNextPage() const { return m_currentPage < m_maxPage - 1; }
    bool CanFlipToThePrevPage() const { return m_currentPage > 0; }
    int currentPage() const { return m_currentPage; }

private:
    int m_maxPage = 0;
    int m_currentPage = 0;
};

class CollectiblesAlbumOverlay : public Component {
public:
    enum class State { HIDDEN, ANIMATING_IN, ANIMATING_IDLE, ANIMATING_OUT, ANIMATING_FLIP_RIGHT, ANIMATING_FLIP_LEFT };

    static constexpr float SWIPE_MIN_DISTANCE = 100;
    static constexpr float SWIPE_MAX_VERTICAL_OFFSET = 120;

    /// With the set that was shown, once the book has gone.
    static inline Event<const CardsSet&> OnHide;
    /// Cards may have been seen.
    static inline Event<> OnCardsViewed;

    void Init();
    void Show(const CardsSet& set, int pageIndex, int maxPages);
    void Hide() { SetState(State::ANIMATING_OUT); }
    CollectibleAlbumNavigation& navigation() { return m_navigation; }
    State state() const { return m_state; }

    void OnNextPage();
    void OnPrevPage();
    /// A drag on the page, in canvas units.
    void OnEndDrag(Vec2 start, Vec2 end);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SetState(State state);
    void Refresh(const CardsSet& set, int pageIndex, int maxPages);
    void FillCards();
    void MarkPageViewed();
    void Turn(State flip);
    void OnClipEvent(const std::string& event);
    void ShowCardInfo(const Card& card, CollectiblesCardElement& slot);
    void FollowSwipe();

    State m_state = State::HIDDEN;
    float m_timer = 0;
    float m_flipAnimationTime = 0;
    CardsSet m_set;
    int m_pageIndex = 0;
    int m_maxPages = 0;
    CollectibleAlbumNavigation m_navigation;
    Ref<Animator> m_animator;
    std::optional<Vec2> m_swipeStartPosition;
};

} // namespace rummage
