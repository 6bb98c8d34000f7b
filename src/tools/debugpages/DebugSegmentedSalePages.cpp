/*
 * Edits a working copy of the segmented sales and puts it into effect only on request. The page
 * loads the copy from the profile and uses one container for two views, the list of sales and the
 * editor of a single sale. The editor changes its own copy of the entry and hands it back as JSON,
 * which the page reads into the list. "Apply" sends the whole list on as remote parameters;
 * "Reset" sends a reset and reads the profile again. Each change to the list is followed by a
 * rebuild of its rows, because their callbacks hold indices into it.
 */
#include "tools/debugpages/DebugSegmentedSalePages.h"

#include "backend/OnlineTimeManager.h"
#include "base/Utils.h"
#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/values/Strings.h"
#include "features/sales/storesales/segmented/SegmentedSaleManager.h"
#include "features/sales/storesales/segmented/SegmentedSalesRemote.h"
#include "profile/Fields.h"
#include "profile/Profile.h"
#include "segmentation/RemoteParameters.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugDateTimeControl.h"
#include "tools/debugmenu/controls/DebugHeaderControl.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"
#include "tools/debugmenu/controls/DebugTextInputControl.h"
#include "tools/debugmenu/controls/DebugToggleSwitchControl.h"
#include "tools/debugmenu/controls/DebugValueControl.h"
#include "tools/debugpages/common/DebugClockJump.h"
#include "tools/debugpages/common/DebugTextChoice.h"

#include <algorithm>
#include <fmt/core.h>

namespace rummage {
namespace {

// The values in which the ready-made sales differ; CreateEntry() fills in the rest from the
// constants below.
struct SaleTemplate {
    const char* title;
    const char* uiSet;
    const char* product;
    int minimumLevel;
    // Amounts go by position, so a shifted number lands on another reward. In the second template
    // 1100 is the coins, the 0 in the eighth place is double weekly, and the 120 after it is the
    // first unlimited kind, the lives.
    DebugSaleRewardRows::Amounts rewards;
    // In minutes: the template titled "10 min duration" holds 10, the others 60.
    int timeLimit;
};

/// The rewards in the order of DebugSaleRewardRows: coins, six boosters, double weekly, three unlimited kinds.
const SaleTemplate TEMPLATES[] = {
    {"Long unlimited boosts only", "specialOffer1", "segmentedSale6", 10, {0, 0, 0, 0, 0, 0, 0, 0, 1440, 1440, 1440},
        60},
    {"Coins, boosts, unlimited lives v1", "specialOffer2", "segmentedSale14", 10,
        {1100, 3, 3, 3, 3, 3, 0, 0, 120, 0, 0}, 60},
    {"Coins, boosts, unlimited lives v2", "magic", "segmentedSale19", 60, {1300, 2, 2, 0, 2, 2, 2, 0, 120, 0, 0}, 60},
    {"Coins, 6 boosts", "joy", "segmentedSale5", 60, {350, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}, 60},
    {"Coins, 6 boosts, 10 min duration", "joy", "segmentedSale5", 60, {350, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}, 10},
    {"Coins, double weekly", "default", "segmentedSale1", 60, {300, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, 60},
};

constexpr int TEST_PRIORITY = 300;
constexpr int TEST_POPUP_LEVELS = 30;
constexpr int TEST_OFF_PERCENT = 100;
constexpr double TEST_DAYS = 2;

/// A toggle group of ids shown in title case, whose choice replaces `field` unless it is empty.
void CreateIdChoice(Object& parent, const std::vector<std::string>& ids, std::string& field)
{
    // Title case is for display only; the field receives the id itself, which is what the sale's
    // data needs.
    DebugTextChoice::Create(
        parent, DebugTextChoice::TitleCased(ids), [&field] { return field; },
        [&field](const std::string& id) {
            if (!id.empty())
                field = id;
        },
        true, true);
}

// Neither this row nor the number row below saves the profile: the fields belong to the editor's
// copy, which leaves it through Serialize().
void CreateFlagRow(Object& parent, const std::string& title, bool& field)
{
    DebugToggleSwitchControl::Create(
        parent, title, [&field] { return field; }, [&field](bool value) { field = value; });
}

void CreateNumberRow(Object& parent, const std::string& title, int& field, bool isTop = false)
{
    DebugValueControl::Create(
        parent, title, [&field] { return field; }, [&field](int value) { field = value; }, isTop, false);
}

} // namespace

// The editor

DebugSegmentedSalePopup::DebugSegmentedSalePopup(
    Object& contentContainer, DebugSegmentedSalesPopup& parent, const SegmentedSaleEntry& entry)
    : m_contentContainer(contentContainer), m_parent(parent), m_data(entry.data),
      m_rewards(DebugSaleRewardRows::Parse(entry.data.rewards))
{
    // Runs after the members are set, because the rows keep references to m_data and m_rewards.
    // The editor must therefore stay alive, and at the same address, for as long as its rows
    // exist.
    CreateControls();
}

// The reward rows edit m_rewards and not the text in m_data, so the amounts are written back into
// a copy here; without that step, changed rewards would be lost. The id is written twice, beside
// the data and within it.
Json DebugSegmentedSalePopup::Serialize() const
{
    SegmentedSaleData data = m_data;
    data.rewards = DebugSaleRewardRows::Serialize(m_rewards);
    return Json::Object({{"id", m_data.id}, {"data", Fields::Write(data)}});
}

void DebugSegmentedSalePopup::CreateControls()
{
    Object& parent = *m_contentContainer;
    DebugTextInputControl::Create(parent, "id",
        [this](const std::string& id) {
            // An emptied input is ignored, so the sale keeps its previous id.
            if (!id.empty())
                m_data.id = id;
        },
        {.getValue = [this] { return m_data.id; }, .isTop = true, .isBottom = true});
    CreateChoiceRows(parent);
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Reward");
    DebugSaleRewardRows::CreateRows(parent, m_rewards);
    CreateParameterRows(parent);

    DebugSpacerControl::Create(parent);
    DebugButtonControl::Create(
        parent, "Remove",
        [this] {
            // The message comes first, while the editor's id is still the sale in question;
            // OnSaleRemoved() then clears the controls, this button among them.
            m_parent.ShowToast("sale '" + m_data.id + "' has removed");
            m_parent.OnSaleRemoved();
        },
        true, true);
    DebugSpacerControl::Create(parent);
    DebugSpacerControl::Create(parent);
    // This is the way by which edits reach the list: until it is pressed they exist only in the
    // editor.
    DebugButtonControl::Create(
        parent, "Back", [this] { m_parent.OnSaleUpdated(Serialize()); }, true, true);
}

void DebugSegmentedSalePopup::CreateChoiceRows(Object& parent)
{
    DebugSpacerControl::Create(parent);
    CreateIdChoice(parent, {PACKS.begin(), PACKS.end()}, m_data.productId);
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Current UI set");
    std::vector<std::string> uiSets;
    // Without a manager there are no UI sets to offer, and the sale keeps the one it has.
    if (const SegmentedSaleManager* manager = SegmentedSaleManager::existing())
        uiSets = manager->uiSets().ids();
    CreateIdChoice(parent, uiSets, m_data.uiSet);
}

void DebugSegmentedSalePopup::CreateParameterRows(Object& parent)
{
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Parameters");
    CreateNumberRow(parent, "Priority", m_data.priority, true);
    CreateNumberRow(parent, "Minimum Level", m_data.minimumLevel);
    CreateFlagRow(parent, "One Time Sale", m_data.isOneTimeSale);
    CreateFlagRow(parent, "Show timer on button", m_data.showTimerOnBtn);
    CreateFlagRow(parent, "Show discount on button", m_data.showDiscountOnBtn);
    CreateNumberRow(parent, "Displayed Off Percent", m_data.offPercent);
    CreateFlagRow(parent, "Show on Loss Game Popup", m_data.showOnLossGamePopup);
    CreateFlagRow(parent, "Show on Store", m_data.showOnStore);
    CreateFlagRow(parent, "Show on Map", m_data.showOnMap);
    CreateFlagRow(parent, "Open Popup Every Day", m_data.autoOpenPopupEveryDay);
    CreateNumberRow(parent, "Auto Open Popup Every X Level", m_data.autoOpenPopupEveryXLevel);
    DebugDateTimeControl::Create(
        parent, "End Time", [this] { return m_data.endTime; }, [this](DateTime end) { m_data.endTime = end; }, {});
    CreateNumberRow(parent, "Time Limit", m_data.timeLimit);
}

// The page

std::string DebugSegmentedSalesPopup::FormatSaleId(std::string_view id)
{
    // Underscores turn into spaces first, so that the title casing sees separate words:
    // "T_123_joy" is passed on as "T 123 joy".
    return Utils::ToTitleCase(Replace(id, "_", " "));
}

SegmentedSaleEntry DebugSegmentedSalesPopup::CreateEntry(const std::string& uiSetId, const std::string& productId,
    int minimumLevel, const DebugSaleRewardRows::Amounts& rewards, int timeLimit)
{
    SegmentedSaleEntry entry;
    SegmentedSaleData& data = entry.data;
    // The ticks keep the ids of sales made from the same template apart, so a template can be
    // added more than once.
    data.id = fmt::format("T_{}_{}", DateTime::Now().ticks(), uiSetId);
    data.priority = TEST_PRIORITY;
    data.productId = productId;
    data.minimumLevel = minimumLevel;
    data.autoOpenPopupEveryXLevel = TEST_POPUP_LEVELS;
    data.autoOpenPopupEveryDay = data.showOnLossGamePopup = data.showOnStore = data.showOnMap = true;
    data.rewards = DebugSaleRewardRows::Serialize(rewards);
    // Counted from the game's time, not from DateTime::Now() as the id is, so that the sale still
    // has two days to run on the clock of the sales: noon on the 1st gives noon on the 3rd.
    data.endTime = OnlineTimeManager::instance().utcNow().AddDays(TEST_DAYS);
    data.timeLimit = timeLimit;
    data.isOneTimeSale = data.showTimerOnBtn = data.showDiscountOnBtn = true;
    data.offPercent = TEST_OFF_PERCENT;
    data.uiSet = uiSetId;
    return entry;
}

// One text form serves both the clipboard and "Apply", and Paste() reads it back with the matching
// Deserialize().
std::string DebugSegmentedSalesPopup::Serialize() const
{
    return SegmentedSalesRemote::Serialize(m_sales);
}

bool DebugSegmentedSalesPopup::OnButtonClicked(const std::string& name)
{
    // Both buttons take the same route and differ only in the flag, which is true for
    // "CloseButton". False tells the caller that the click wasn't handled here.
    if (name != "BackButton" && name != "CloseButton")
        return false;
    OnClosePressed(name == "CloseButton");
    return true;
}

void DebugSegmentedSalesPopup::OnClosePressed(bool canceled)
{
    // From the editor either button leads back to the list, and only from the list does the page
    // close. This way back doesn't pass through OnSaleUpdated(), so the list keeps the sale as it
    // was before the editor opened.
    if (m_state == State::Sales)
        Close(canceled);
    else
        ShowSales();
}

void DebugSegmentedSalesPopup::CreateControls(Object& parent)
{
    // Has to come before the rows, which are made from m_sales. Since it starts by clearing the
    // list, building the page anew drops changes that weren't applied.
    LoadSales();
    m_state = State::Sales;
    m_sale.reset();
    CreateListRows(parent);
}

void DebugSegmentedSalesPopup::LoadSales()
{
    m_sales.clear();
    for (const SegmentedSaleEntry& entry : Profile::instance().segmentedSale().salesData) {
        // Each entry goes through its written form into a blank one, so that editing the list
        // leaves the profile's sales alone.
        Fields::Read(Fields::Write(entry), m_sales.emplace_back());
    }
}

// The editor object isn't destroyed here, which matters because its own "Back" and "Remove"
// callbacks lead to this method. It stays until ShowSale() replaces it.
void DebugSegmentedSalesPopup::ShowSales()
{
    m_state = State::Sales;
    m_sale.reset();
    ClearControls();
    CreateListRows(*m_contentContainer);
    ScrollToTop();
}

void DebugSegmentedSalesPopup::ShowSale(size_t index)
{
    m_state = State::Sale;
    m_sale = index;
    // The container must be empty before the next line, as the editor's constructor fills it at
    // once. `index` has to lie within m_sales, which isn't checked at this point.
    ClearControls();
    m_editor = std::make_unique<DebugSegmentedSalePopup>(*m_contentContainer, *this, m_sales[index]);
    ScrollToTop();
}

void DebugSegmentedSalesPopup::ScrollToTop() const
{
    // The list and the editor each open at their first row, wherever the other was scrolled to.
    if (ScrollView* scroll = m_contentContainer->GetInParents<ScrollView>())
        scroll->setOffset(Vec2(0));
}

void DebugSegmentedSalesPopup::OnSaleUpdated(const Json& json)
{
    // Without an open sale, or with an index past the end, nothing is written and the list is
    // shown all the same.
    if (m_sale && *m_sale < m_sales.size())
        Fields::Read(json, m_sales[*m_sale]);
    ShowSales();
}

void DebugSegmentedSalesPopup::OnSaleRemoved()
{
    // Erasing moves the later sales down by one: with three sales, removing index 1 makes index 2
    // the new 1. The rebuild that follows gives the buttons their new indices.
    if (m_sale && *m_sale < m_sales.size())
        m_sales.erase(m_sales.begin() + static_cast<std::ptrdiff_t>(*m_sale));
    ShowSales();
}

void DebugSegmentedSalesPopup::CreateListRows(Object& parent)
{
    CreateSaleRows(parent);
    CreateTemplateRows(parent);
    CreateClipboardRows(parent);
    if (const SegmentedSaleManager* manager = SegmentedSaleManager::existing(); manager && manager->hasSale()) {
        DebugSpacerControl::Create(parent);
        DebugButtonControl::Create(
            parent, "Rewind time to the event end", [this] { Rewind(); }, true, true);
    }
    CreatePurchasedRows(parent);
}

void DebugSegmentedSalesPopup::CreateSaleRows(Object& parent)
{
    // The caption is a card of its own, and the loop below then adds nothing.
    if (m_sales.empty())
        DebugLabelControl::Create(
            parent, "No Active Sales", {.style = DebugLabelControl::Style::CAPTION, .isTop = true, .isBottom = true});
    for (size_t i = 0; i < m_sales.size(); ++i) {
        // The index is captured by value, and stays right only because the rows are rebuilt
        // whenever m_sales changes.
        DebugButtonControl::Create(
            parent, FormatSaleId(m_sales[i].data.id), [this, i] { ShowSale(i); }, i == 0, i + 1 == m_sales.size());
    }
}

void DebugSegmentedSalesPopup::CreateTemplateRows(Object& parent)
{
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Templates");
    for (size_t i = 0; i < std::size(TEMPLATES); ++i) {
        // A reference is enough for the callback, as the table is static and outlives the button.
        const SaleTemplate& sale = TEMPLATES[i];
        DebugButtonControl::Create(
            parent, sale.title,
            [this, &sale] {
                // The new sale joins the working list only; it takes "Apply" to send it on.
                m_sales.push_back(
                    CreateEntry(sale.uiSet, sale.product, sale.minimumLevel, sale.rewards, sale.timeLimit));
                ShowSales();
            },
            i == 0, i + 1 == std::size(TEMPLATES));
    }
}

void DebugSegmentedSalesPopup::CreateClipboardRows(Object& parent)
{
    DebugSpacerControl::Create(parent);
    DebugButtonControl::Create(
        parent, "Copy to clipboard",
        [this] {
            Application::setClipboard(Serialize());
            ShowToast(fmt::format("Sales copied: {}", m_sales.size()));
        },
        true, false);
    DebugButtonControl::Create(parent, "Paste from clipboard", [this] { Paste(); });
    DebugButtonControl::Create(parent, "Apply",
        [this] { SegmentedSalesRemote::TryAddParameters(SegmentedSalesRemote::CreateData(Serialize())); });
    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            // The reset goes first, so that LoadSales() reads the profile after it and sales that
            // were only in the working list disappear.
            SegmentedSalesRemote::TryAddParameters(SegmentedSalesRemote::CreateReset());
            LoadSales();
            ShowSales();
        },
        false, true);
}

void DebugSegmentedSalesPopup::CreatePurchasedRows(Object& parent)
{
    const std::vector<std::string>& purchased = Profile::instance().segmentedSale().purchasedSaleIDs;
    DebugSpacerControl::Create(parent);
    // With nothing bought the caption both opens and closes the card. Otherwise it only opens it,
    // and the last id closes it.
    if (purchased.empty()) {
        DebugLabelControl::Create(parent, "No Sales Purchased",
            {.style = DebugLabelControl::Style::CAPTION, .isTop = true, .isBottom = true});
        return;
    }
    DebugLabelControl::Create(parent, fmt::format("Sales Purchased: {}", purchased.size()),
        {.style = DebugLabelControl::Style::CAPTION, .isTop = true});
    for (size_t i = 0; i < purchased.size(); ++i)
        DebugLabelControl::Create(parent, FormatSaleId(purchased[i]), {.isBottom = i + 1 == purchased.size()});
}

void DebugSegmentedSalesPopup::Paste()
{
    // The text is parsed into a local list, so that unreadable clipboard content leaves the sales
    // on the page as they were. They are replaced only after the whole text has been read.
    std::vector<SegmentedSaleEntry> pasted;
    try {
        pasted = SegmentedSalesRemote::Deserialize(Application::clipboard());
    } catch (const JsonError& error) {
        ShowToast("Error deserialize clipboard content");
        Log::Warning("Error deserialize clipboard content: '{}'", error.what());
        return;
    }
    m_sales = std::move(pasted);
    ShowToast(fmt::format("Sales loaded: {}", m_sales.size()));
    ShowSales();
}

void DebugSegmentedSalesPopup::Rewind()
{
    // Tested again although the row is built only with a sale present, since the sales may have
    // changed by the time of the press. The empty case must also stop here, because the result of
    // min_element() is dereferenced below.
    const SegmentedSaleManager* manager = SegmentedSaleManager::existing();
    if (!manager || manager->sales().empty())
        return;
    // Takes the sale that ends first. With ends at 14:00 and 12:00 it picks 12:00, and the clock
    // goes to 11:59:30, which leaves half a minute to watch the sale expire.
    const auto first = std::ranges::min_element(
        manager->sales(), {}, [](const SegmentedSaleManager::SalePtr& sale) { return sale->calculatedEndTime(); });
    const DateTime end = (*first)->calculatedEndTime();
    Log::Info("Sale {} will be expiried at {}", (*first)->id(), end.ToIso8601());
    DebugClockJump::JumpTo(end - TimeSpan::FromSeconds(30));
}

} // namespace rummage
