/*
 * Lets the player try on an avatar and a frame before either is worn. OnInit starts from the
 * picture worn now and builds a button for each avatar and each wearable frame; a tap only changes
 * m_avatarId or m_frameId and calls Refresh, which redraws the preview and the marks from these
 * two ids. The AvatarManager learns of the choice in Save alone, so a close without saving has
 * nothing to undo.
 */
#include "social/avatars/PublicPlayerProfileEditPopup.h"

#include "app/windows/PopupManager.h"
#include "backend/server/ServerManager.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "social/avatars/PlayerAvatarElement.h"

#include <fmt/core.h>

namespace rummage {

void PublicPlayerProfileEditPopup::OnInit()
{
    const AvatarManager& catalogue = AvatarManager::instance();
    const AvatarManager::ProfilePictureInfo worn = catalogue.GetPlayerPictureInfo();
    // Starting from the worn ids means that saving without a tap chooses the same picture again.
    m_avatarId = worn.avatar.avatarId;
    m_frameId = worn.frame.frameId;

    for (const AvatarManager::AvatarInfo& avatar : catalogue.avatars()) {
        auto& picture
            = *AddChoice("Avatar", m_avatars, m_avatarId, avatar.avatarId).GetInChildren<PlayerAvatarElement>();
        picture.Init(catalogue.GetProfilePictureInfo(avatar.avatarId));
    }
    for (const AvatarManager::FrameInfo& frame : catalogue.GetWearableFrames()) {
        auto& picture = *AddChoice("Frame", m_frames, m_frameId, frame.frameId).GetInChildren<PlayerAvatarElement>();
        // Frames are built over the worn avatar, then the avatar is hidden so that the tile shows
        // the frame alone.
        picture.Init({worn.avatar, frame});
        picture.SetAvatarVisible(false);
    }
}

// The kind names both the parent and the button: "Frame" with id 3 goes into "FrameGrid" as
// "Frame3".
Object& PublicPlayerProfileEditPopup::AddChoice(
    std::string_view kind, std::vector<Choice>& choices, int& chosenId, int id)
{
    Object& choice = *Templates::Instantiate("ProfilePictureChoice", *Bind(fmt::format("{}Grid", kind)));
    choice.setName(fmt::format("{}{}", kind, id));
    // The handler holds a reference to the caller's id for as long as the button lives, so pass a
    // member such as m_avatarId, not a local variable.
    choice.Get<Button>()->OnClick.Subscribe(this, [this, &chosenId, id] {
        chosenId = id;
        Refresh();
    });
    choices.push_back({id, choice.Find("Selected")});
    return choice;
}

void PublicPlayerProfileEditPopup::OnShow(const Params& params)
{
    // Without the parameter the flag keeps its last value.
    m_isFTUE = params.Get<bool>("isFTUE", m_isFTUE);
    Refresh();
}

void PublicPlayerProfileEditPopup::Refresh()
{
    const std::string& nickname = Profile::instance().server().nickname;
    Bind<Text>("NicknameText")
        ->setText(ServerManager::IsNullEmptyOrNullText(nickname) ? StringManager::GetString("nicknamePopupPlaceholder")
                                                                 : nickname);
    Bind<PlayerAvatarElement>("Preview")->Init(AvatarManager::instance().GetProfilePictureInfo(m_avatarId, m_frameId));
    // A chosen id that has no button, such as a worn frame missing from the wearable ones, leaves
    // its grid without a mark.
    for (const Choice& choice : m_avatars)
        choice.selectedMark->setActive(choice.id == m_avatarId);
    for (const Choice& choice : m_frames)
        choice.selectedMark->setActive(choice.id == m_frameId);
}

void PublicPlayerProfileEditPopup::OnButtonClicked(const std::string& name)
{
    if (name == "EditNicknameButton")
        PopupManager::instance().Show("nickname", {this, &PublicPlayerProfileEditPopup::Refresh});
    else if (name == "SaveButton" || (name == "CloseButton" && m_isFTUE))
        Save();
    else if (name == "CloseButton")
        Close(true);
}

void PublicPlayerProfileEditPopup::Save()
{
    AvatarManager::instance().ChooseAvatar(m_avatarId);
    AvatarManager::instance().ChooseFrame(m_frameId);
    Close(false);
}

} // namespace rummage
