// The pages of the prompts that ask the player to rate the game, join the newsletter, try our other games, and like
// or follow the game's pages: each resets its prompt's state, shows it at once, and edits what paces it.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"

namespace rummage {

/// "Rating".
class DebugRatingPopup : public DebugPopupBase {
public:
    std::string title() const override { return "Rating"; }

protected:
    void CreateControls(Object& parent) override;
};

/// "Newsletter Popup".
class DebugNewsletterPopup : public DebugPopupBase {
public:
    std::string title() const override { return "Newsletter Popup"; }
    std::set<std::string> keywords() const override
    {
        return {"newsletter", "mailchimp", "email", "subscribe", "unsubscribe"};
    }

    /// Takes the address off the mailing list and toasts the answer. An answer after the page has gone still
    /// reaches the profile, through the manager, and nothing of the page.
    void Unsubscribe(const std::string& address);

protected:
    void CreateControls(Object& parent) override;

private:
    /// Lower-cased as typed.
    std::string m_emailToUnsubscribe;
};

/// "Cross Promotion": which of our other games the popup and the banner show.
class DebugCrossPromotionPopup : public DebugPopupBase {
public:
    /// The choice of a random entry, ahead of the entries.
    static constexpr std::string_view RANDOM = "Random";

    std::string title() const override { return "Cross Promotion"; }

protected:
    void CreateControls(Object& parent) override;
};

/// "Like Us On Facebook".
class DebugFacebookLikeUs : public DebugPopupBase {
public:
    std::string title() const override { return "Like Us On Facebook"; }

protected:
    void CreateControls(Object& parent) override;
};

/// "Follow Us On Instagram".
class DebugInstagramFollowUs : public DebugPopupBase {
public:
    std::string title() const override { return "Follow Us On Instagram"; }

protected:
    void CreateControls(Object& parent) override;
};

} // namespace rummage
