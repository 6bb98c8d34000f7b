/*
 * Draws one stored voucher and turns a tap on it into a claim. Create makes the row and Init fills
 * it, keeping the voucher's index and the callback. A tap passes through OnButtonClicked, which
 * asks CanClaim, and then through Activate to the callback. The row never changes the profile: its
 * owner consumes the voucher and rebuilds the list.
 */
#include "features/teams/bank/LivesBankElement.h"

#include "app/strings/StringManager.h"
#include "app/tweens/Tweens.h"
#include "economy/lives/LivesManager.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/teams/rows/TeamRow.h"
#include "profile/Profile.h"
#include "profile/economy/ProfileLives.h"

namespace rummage {

Ref<LivesBankElement> LivesBankElement::Create(
    Object& parent, const LifeVoucher& voucher, int idx, std::function<void(int)> clickCallback)
{
    const Ref<LivesBankElement> row = CreateRow<LivesBankElement>(parent, 1, PREFAB);
    row->Init(voucher, idx, std::move(clickCallback));
    return row;
}

// The index is a position in the profile's list, so it holds only until a voucher is consumed; the
// owners make new rows after that.
void LivesBankElement::Init(const LifeVoucher& voucher, int idx, std::function<void(int)> clickCallback)
{
    m_count = voucher.count;
    m_voucherIdx = idx;
    m_clickCallback = std::move(clickCallback);
    m_livesSourceText = Bind<Text>("PlayerNameText");
    m_livesSourceDescriptionText = Bind("SentYouLifeText");
    m_livesAmountText = Bind<Text>("LivesAmountText");
    m_toast = Bind<TweenAlpha>("FullLivesInfoMessage");
    m_heartIcon = Bind<RectTransform>("LivesIcon");

    // Only a mate's voucher carries a name in sourceData; others get a general title and no "sent
    // you" line.
    const bool fromMate = voucher.sourceType == LifeVoucher::SourceType::TEAM_MATE;
    // A mate's name is shown as the player wrote it, never read as markup.
    m_livesSourceText->setRichText(false);
    m_livesSourceText->setText(fromMate ? voucher.sourceData : StringManager::GetString("livesBankFreeLives"));
    m_livesSourceDescriptionText->setActive(fromMate);
    m_livesAmountText->setText(std::to_string(voucher.count));
    for (Button* button : object().GetAllInChildren<Button>())
        button->OnClick.Subscribe(this, &LivesBankElement::OnButtonClicked);
    StringManager::OnLanguageChanged.Subscribe(this, &LivesBankElement::OnLanguageChanged);
}

void LivesBankElement::OnLanguageChanged()
{
    if (m_livesAmountText)
        m_livesAmountText->setText(StringManager::FormatString(
            m_count == 1 ? "livesBankLivesAmountSingular" : "livesBankLivesAmountPlural", m_count));
}

// The count must be strictly below the cap: with a cap of 5, a player with 4 lives can claim and
// one with 5 cannot.
bool LivesBankElement::CanClaim()
{
    const LivesManager& lives = LivesManager::instance();
    return !lives.hasUnlimitedLives() && Profile::instance().lives().count < lives.maxLivesRechargeCap();
}

void LivesBankElement::OnButtonClicked()
{
    if (!CanClaim()) {
        // Rewound first, so a second tap while the notice is fading shows it in full again.
        m_toast->Animate(0);
        m_toast->Play();
        return;
    }
    Activate();
}

void LivesBankElement::Activate()
{
    if (m_clickCallback)
        m_clickCallback(m_voucherIdx);
}

RectTransform& LivesBankElement::heartIcon() const
{
    return *m_heartIcon;
}

} // namespace rummage
