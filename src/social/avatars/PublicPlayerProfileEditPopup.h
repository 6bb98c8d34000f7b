// The popup "profileEditPopup": the player picks an avatar and a frame, and can go on to change their nickname.
// Closing it drops the choice, but with "isFTUE" (bool) it keeps it, so that a new player always leaves with a picture.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class PublicPlayerProfileEditPopup : public Popup {
private:
    struct Choice {
        int id;
        Ref<Object> selectedMark;
    };

    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override { ClickOnBackKey(); }
    void OnButtonClicked(const std::string& name) override;

    /// Adds a button to the grid of that kind, which sets `chosenId` to `id`.
    Object& AddChoice(std::string_view kind, std::vector<Choice>& choices, int& chosenId, int id);
    void Refresh();
    void Save();

    std::vector<Choice> m_avatars;
    std::vector<Choice> m_frames;
    int m_avatarId = 0;
    int m_frameId = 0;
    bool m_isFTUE = false;
};

} // namespace rummage
