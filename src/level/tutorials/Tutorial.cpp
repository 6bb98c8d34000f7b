/*
 * Builds a tutorial from its template, steps it while it is active and gives back what it took
 * from the game. Abandon does the giving back, and End adds the note in the profile and the event.
 * Both do nothing once m_active is false, so a tutorial finishes a single time.
 */
#include "level/tutorials/Tutorial.h"

#include "app/windows/Window.h"
#include "config/Config.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Pictures.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "level/Level.h"
#include "level/board/Board.h"
#include "level/items/Item.h"
#include "profile/Profile.h"
#include "profile/core/ProfileTutorials.h"

namespace rummage {
namespace {

constexpr std::string_view AVATAR_PATH = "TutorialAvatars/TutorialAvatar";
constexpr std::string_view AVATAR_OBJECT_NAME = "Avatar";

} // namespace

Ref<Tutorial> Tutorial::Load(std::string id, std::string_view prefab, Object& parent, Level* level)
{
    const Ref<Tutorial> tutorial = Templates::Instantiate<Tutorial>(prefab, parent);
    if (!tutorial)
        return nullptr;
    tutorial->m_id = std::move(id);
    tutorial->m_level = level;
    tutorial->ApplyAvatar();
    if (level)
        Level::OnVictory.Subscribe(tutorial.get(), [view = tutorial.get()] { view->End(true); });
    // Init comes last because a subclass may already use the id and the level in it, or even end
    // the tutorial.
    tutorial->Init();
    return tutorial;
}

void Tutorial::ApplyAvatar() const
{
    // The number is padded to two digits: an avatarId of 7 gives
    // "TutorialAvatars/TutorialAvatar07". Without such a picture the avatar images are hidden.
    const std::string picture = Format("{0}{1:00}", AVATAR_PATH, Config::instance().GetValue("tutorials.avatarId", 0));
    const bool exists = Pictures::Exists(picture);
    for (Image* image : object().GetAllInChildren<Image>()) {
        if (image->name() != AVATAR_OBJECT_NAME)
            continue;
        image->setActive(exists);
        if (exists)
            image->setPicture(picture);
    }
}

void Tutorial::Update()
{
    m_timer += Time::unscaledDeltaTime();
    if (m_active)
        Step();
}

void Tutorial::Abandon()
{
    // The flag falls before anything is undone, so a call to End or Abandon from within Release
    // returns at once.
    if (!std::exchange(m_active, false))
        return;
    for (const Ref<Object>& lifted : m_lifted) {
        // The canvas that Lift may have added stays on the object, and just its sorting override
        // is dropped. Objects destroyed in the meantime are skipped.
        if (lifted)
            lifted->Get<Canvas>()->setOverridesSorting(false);
    }
    if (m_level) {
        m_level->setTimerTicking(true);
        SetItemsInteractable(true);
    }
    Release();
}

void Tutorial::End(bool completed)
{
    if (!m_active)
        return;
    Abandon();
    // The note is made before the event, so listeners to OnEnded already find the tutorial
    // completed.
    if (completed)
        Profile::instance().tutorials().completed.insert(m_id);
    OnEnded.Raise(*this);
}

Level& Tutorial::level() const
{
    return *m_level;
}

// Needs a level, so it must not be called for a tutorial loaded without one. Abandon checks for
// that first.
void Tutorial::SetItemsInteractable(bool interactable) const
{
    for (Item* item : m_level->board().items())
        item->setInteractable(interactable);
}

void Tutorial::PointAt(Object& pointer, const Item& item)
{
    pointer.setPosition(Vec3(Camera::main()->WorldToScreenPoint(item.object().position()), 0));
}

Object* Tutorial::FindInWindow(std::string_view name) const
{
    const Window* window = object().GetInParents<Window>();
    return window ? window->object().Find(name) : nullptr;
}

void Tutorial::Lift(Object& target)
{
    // One above the canvas this view is on: with that at 10, the lifted object gets 11.
    const int order = object().GetInParents<Canvas>()->sortOrder();
    target.GetOrAdd<Canvas>().setSortOrder(order + 1);
    m_lifted.emplace_back(target);
}

} // namespace rummage
