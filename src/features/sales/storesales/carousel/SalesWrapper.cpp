/*
 * Builds the sale pages that the sources answer for the host's place, keeps them in step with
 * later changes and turns them on a timer. A change either goes straight to Refresh or is noted in
 * m_dueRefresh, which Update retries frame by frame until a fitting screen is in view. Refresh
 * makes or reuses the pages first, then fits the toggles to their number, then goes back to the
 * first page. The timer runs from the moment a page settles until a drag or its own end clears it.
 */
#include "features/sales/storesales/carousel/SalesWrapper.h"

#include "app/windows/ScreenManager.h"
#include "config/Config.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/values/Checked.h"
#include "features/sales/storesales/widgets/SaleBanner.h"
#include "features/sales/storesales/widgets/SaleTemplates.h"
#include "segmentation/SegmentationManager.h"

#include <algorithm>

namespace rummage {
namespace {

/// Sales are offered only over the screens where a player weighs them: the main screen, a level and those of
/// StoreHooks::carouselScreens. Anywhere else the carousel stays as it is.
bool IsMainScreenInitialized()
{
    if (!ScreenManager::IsAlive())
        return false;
    for (const std::string_view name : {"mainScreen", "game"}) {
        if (const Screen* screen = ScreenManager::instance().GetScreen(name); screen && screen->object().isActive())
            return true;
    }
    return std::ranges::any_of(StoreHooks::carouselScreens, [](const auto& filled) { return filled.value(); });
}

} // namespace

SalesWrapper::SalesWrapper(Object& parent, Host host)
    : m_host(std::move(host)), m_saleContainer(Templates::Instantiate("SaleCarousel", parent)),
      m_pager(m_saleContainer->Find("ScrollContainer")->Get<ScrollView>()),
      m_paginationContainer(m_saleContainer->Find("PaginationContainer"))
{
    m_pager->OnDragBegan.Subscribe(m_lifetime, [this] { m_timeBeforeAutoScroll.reset(); });
    m_pager->OnPageChanged.Subscribe(m_lifetime, [this](int page) { MarkPage(page); });
    m_pager->OnPageSettled.Subscribe(m_lifetime, [this] { ArmAutoScroll(); });
    // Heard while hidden too: the store's tab stays in the main screen, pages and all, while another tab is in view.
    SaleElements::OnChanged.Subscribe(m_lifetime, [this] { OnSalesChanged(false); });
    SegmentationManager::OnHabitSegmentChanged.Subscribe(m_lifetime, [this] { OnSalesChanged(true); });
}

void SalesWrapper::OnSalesChanged(bool forceRecreation)
{
    if (m_isShown)
        Refresh(forceRecreation);
    else
        PostponeRefresh(forceRecreation);
}

void SalesWrapper::Refresh(bool forceRecreation)
{
    if (!m_saleContainer)
        return;
    // Nothing is touched here, so the old pages stay in view and the request is kept for Update to
    // try again.
    if (!IsMainScreenInitialized())
        return PostponeRefresh(forceRecreation);
    // A postponed request to make every page anew must survive a milder one that arrives after it.
    forceRecreation |= m_dueRefresh.value_or(false);
    m_dueRefresh.reset();
    // With m_pages emptied first, TakePage finds nothing to keep and instantiates each page.
    if (forceRecreation)
        DestroyPages();
    CreateElements(Elements());
    m_saleContainer->setActive(!m_pages.empty());
    if (m_pages.empty())
        return;
    CreateToggles();
    m_pager->GoToPage(0, false);
    MarkPage(0);
    ArmAutoScroll();
}

std::vector<SaleElement> SalesWrapper::Elements() const
{
    std::vector<SaleElement> elements;
    for (const auto& source : SaleElements::sources) {
        for (SaleElement& element : source.value(m_host.place))
            elements.push_back(std::move(element));
    }
    return elements;
}

// TakePage moves each page that is still wanted out of m_pages, so what is left there has no
// element any more. DestroyPages then removes just those, and the new list takes their place.
void SalesWrapper::CreateElements(const std::vector<SaleElement>& elements)
{
    const int extraTime = m_host.extraTimeReward ? m_host.extraTimeReward() : 0;
    std::vector<Page> pages;
    for (const SaleElement& element : elements) {
        const Ref<Object> page = TakePage(element);
        if (!page)
            continue;
        // Kept and new pages are mixed under the content, so moving each to the end in turn leaves
        // them in the order of the elements.
        page->SetAsLastSibling();
        // A page that is kept is given the offer again: a reload may have changed a sale under the same name.
        SaleBanner& banner = *page->Get<SaleBanner>();
        banner.Init(element.offer, m_host.place, m_host.buy);
        banner.ShowExtraTime(extraTime);
        pages.push_back({element.templateName, page});
    }
    DestroyPages();
    m_pages = std::move(pages);
}

// A page is kept only when both its name and its template match. It is erased from m_pages at
// once, so a second element of the same name cannot take it too, and DestroyPages does not destroy
// it.
Ref<Object> SalesWrapper::TakePage(const SaleElement& element)
{
    const auto kept = std::ranges::find_if(m_pages, [&](const Page& page) {
        return page.object->name() == element.gameObjectName && page.templateName == element.templateName;
    });
    if (kept != m_pages.end()) {
        const Ref<Object> page = kept->object;
        m_pages.erase(kept);
        return page;
    }
    const auto banner = InstantiateSaleTemplate<SaleBanner>(element.templateName, m_pager->content().object());
    if (!banner)
        return {};
    banner->object().setName(element.gameObjectName);
    return &banner->object();
}

void SalesWrapper::DestroyPages()
{
    for (const Page& page : m_pages)
        page.object->Destroy();
    m_pages.clear();
}

void SalesWrapper::CreateToggles()
{
    m_paginationContainer->setActive(m_pages.size() > 1);
    // A reference, not a copy: the loop below ends only because the list grows with each clone.
    // The template has to bring at least one toggle to clone from.
    const std::vector<Object*>& toggles = m_paginationContainer->children();
    while (toggles.size() < m_pages.size())
        toggles.front()->Clone();
    for (size_t i = 0; i < toggles.size(); ++i)
        toggles[i]->setActive(i < m_pages.size());
}

void SalesWrapper::MarkPage(int page)
{
    for (Object* toggle : m_paginationContainer->children())
        toggle->Find("On")->setActive(toggle->siblingIndex() == page);
}

void SalesWrapper::ArmAutoScroll()
{
    m_timeBeforeAutoScroll = Config::instance().GetValue("store.saleTimeOnScreen", 4.f);
}

void SalesWrapper::Update()
{
    // A sale that ended while the carousel was hidden, or over another screen, leaves it now.
    if (m_dueRefresh)
        Refresh(*m_dueRefresh);
    if (!m_timeBeforeAutoScroll || m_pages.size() < 2)
        return;
    *m_timeBeforeAutoScroll -= Time::unscaledDeltaTime();
    if (*m_timeBeforeAutoScroll > 0)
        return;
    // Cleared before the move, so that the frames until OnPageSettled do not turn another page.
    m_timeBeforeAutoScroll.reset();
    // Wraps round: with three pages, page 2 is followed by (2 + 1) % 3 = 0.
    m_pager->GoToPage((m_pager->page() + 1) % Count(m_pages));
}

} // namespace rummage
