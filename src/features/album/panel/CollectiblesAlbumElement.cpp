/*
 * Dresses an album's element for one card set and shows its progress, notification mark and name.
 * Init stores the set and hands over to Refresh, which counts the profile's cards anew on each
 * call and so needs Init first. The AlbumSetLook functions look up their parts by name under the
 * root they are given, so they work on any component whose template has those names.
 */
#include "features/album/panel/CollectiblesAlbumElement.h"

#include "app/strings/StringManager.h"
#include "app/strings/TextGroup.h"
#include "economy/rewards/RewardElement.h"
#include "economy/rewards/RewardManager.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/values/Format.h"
#include "features/album/CollectionManager.h"
#include "profile/album/ProfileCollection.h"

#include <algorithm>

namespace rummage {
namespace {

struct Counts {
    int owned = 0;
    int unviewed = 0;
};

// Counts different cards, not copies: three copies of one card add 1 to owned, and an entry with a
// count of 0 adds nothing, not even to unviewed.
Counts CountOf(const CardsSet& set)
{
    Counts counts;
    for (const ProfileCard& held : CollectionManager::entry().cards) {
        if (held.count >= 1 && set.FindCard(held.id)) {
            ++counts.owned;
            counts.unviewed += held.isViewed ? 0 : 1;
        }
    }
    return counts;
}

bool IsPaid(const CardsSet& set)
{
    const auto& paid = CollectionManager::entry().collectedSets;
    return std::ranges::find(paid, set.id) != paid.end();
}

} // namespace

void AlbumSetLook::Tint(const Component& root, const CardsSet& set)
{
    const CollectionManager& album = CollectionManager::instance();
    constexpr std::pair<AlbumColor, std::string_view> PARTS[] = {{AlbumColor::BASE, "AlbumBase"},
        {AlbumColor::SHADOW, "AlbumShadow"}, {AlbumColor::HIGHLIGHT, "AlbumHighlight"},
        {AlbumColor::STITCH_BASE, "AlbumStitchBase"}, {AlbumColor::STITCH_SHADOW, "AlbumStitchShadow"}};
    for (const auto& [which, name] : PARTS) {
        if (const auto part = root.Find<Graphic>(name))
            part->setColor(album.GetColor(which, set));
    }
}

void AlbumSetLook::ShowProgress(const Component& root, const CardsSet& set)
{
    const auto reward = root.Bind<RewardElement>("RewardElement");
    const auto fill = root.Bind<Graphic>("ProgressBarFill/Fill");
    const auto text = root.Bind<Text>("ProgressText");
    // Being paid, not holding all the cards, makes a set completed here: a full set not yet paid
    // still shows its rolled reward and, say, "9/9".
    if (IsPaid(set)) {
        reward->setActive(false);
        fill->setFillAmount(1);
        text->setText(StringManager::GetString("collectiblesSetCompleted"));
        return;
    }
    const std::vector<Reward> rewards = CollectionManager::instance().RollSetReward(set);
    reward->setActive(!rewards.empty());
    if (!rewards.empty())
        reward->Init(rewards.front());
    const int owned = CountOf(set).owned;
    const int total = static_cast<int>(set.cards.size());
    // Six of nine cards give 0.67 and "6/9"; a set without cards skips the division by zero and
    // shows an empty bar.
    fill->setFillAmount(total > 0 ? std::clamp(static_cast<float>(owned) / static_cast<float>(total), 0.f, 1.f) : 0.f);
    text->setText(Format("{0}/{1}", owned, total));
}

void CollectiblesAlbumElement::Init(const CardsSet& set, int pageIndex, int maxPages)
{
    m_set = set;
    m_pageIndex = pageIndex;
    m_maxPages = maxPages;
    AlbumSetLook::Tint(*this, set);
    Bind<Image>("AlbumIcon")->setPicture(set.icon);
    if (Button* button = object().Get<Button>()) {
        // Dropping the old subscription first keeps a repeated Init from raising OnShowOverlay
        // twice for one click. The handler reads the members at the click, so it passes the latest
        // set and page.
        button->OnClick.Unsubscribe(Owner(this));
        button->OnClick.Subscribe(this, [this] { OnShowOverlay.Raise(m_set, m_pageIndex, m_maxPages); });
    }
    Refresh();
}

void CollectiblesAlbumElement::Refresh()
{
    AlbumSetLook::ShowProgress(*this, m_set);
    Bind("NotificationIcon")->setActive(CountOf(m_set).unviewed > 0);
    UpdateStrings();
}

void CollectiblesAlbumElement::OnEnable()
{
    StringManager::OnLanguageChanged.Subscribe(this, [this] { UpdateStrings(); });
}

void CollectiblesAlbumElement::UpdateStrings()
{
    if (const auto name = Find<TextGroup>("AlbumNameTextContainer"))
        name->setText(m_set.localizedName());
}

} // namespace rummage
