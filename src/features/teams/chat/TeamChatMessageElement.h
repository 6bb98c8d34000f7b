// The chat's rows of words: a note of the server (a mate joined or left), a mate's message with its menu, and the
// player's own message. Names and words are shown as written, never read for tags.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "features/teams/TeamRecords.h"

namespace rummage {

class PlayerAvatarElement;
class RectTransform;
class Text;

/// A line of the server's: who joined or left. The chat's filter hides these.
class TeamChatInfoElement : public Component {
public:
    static constexpr std::string_view PREFAB_PATH = "TeamChatInfoElement";

    static Ref<TeamChatInfoElement> Create(Object& parent, const std::string& nick, const std::string& content);

private:
    void Write();

    std::string m_nick;
    std::string m_content;
};

/// A team mate's message: a tap on the bubble opens its options, which close when it scrolls out of view.
class TeamChatMessageElement : public Component {
public:
    static constexpr std::string_view PREFAB_PATH = "TeamChatMessageElement";
    /// Seconds between rewrites of how long ago it was written.
    static constexpr float UPDATE_TIME_AGO_DURATION = 30;

    static Ref<TeamChatMessageElement> Create(Object& parent, const TeamChatReadEntryResponse& entry,
        RectTransform& visibleBoundary, std::function<void(Object&)> onMessageClicked);

    void HideOptions();

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowAvatar();
    void WriteTime();
    /// Each half minute: the age is written anew.
    virtual void OnTimeAgoDue() { WriteTime(); }

    TeamChatReadEntryResponse m_entry;

private:
    void Init(RectTransform& visibleBoundary, std::function<void(Object&)> onMessageClicked);
    void OnButtonClicked(const std::string& name);

    Ref<RectTransform> m_visibleBoundary;
    std::function<void(Object&)> m_onMessageClicked;
    float m_timer = 0;
    bool m_isFitted = false;
};

/// The player's own message: its own avatar, which follows the player's changes, and no options.
class TeamChatMyMessageElement final : public TeamChatMessageElement {
public:
    static constexpr std::string_view PREFAB_PATH = "TeamChatMyMessageElement";

    static Ref<TeamChatMyMessageElement> Create(Object& parent, const TeamChatReadEntryResponse& entry);

private:
    /// The player's picture is read again with the age, so that a change the row missed shows within the half minute.
    void OnTimeAgoDue() override;
};

} // namespace rummage
