// The base of the guided tutorials, each a template named in JSON/Tutorials.json and laid over a TutorialHost.
// A subclass takes over what it needs of the game, and gives all of it back in Release, however the tutorial ends.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "level/tutorials/TutorialProperties.h"

namespace rummage {

class Item;
class Level;

class Tutorial : public Component {
public:
    using Type = TutorialType;

    static inline Event<Tutorial&> OnStarted;
    static inline Event<Tutorial&> OnEnded;

    /// `level` is null for a tutorial of the pre-game popup. Empty, with an error logged, without the template.
    static Ref<Tutorial> Load(std::string id, std::string_view prefab, Object& parent, Level* level);

    const std::string& id() const { return m_id; }
    /// Until it has ended or been abandoned.
    bool active() const { return m_active; }
    /// Stops it with no event, and nothing noted in the profile.
    void Abandon();

protected:
    virtual void Init() = 0;
    /// Once a frame while it is active.
    virtual void Step() = 0;
    virtual void Release() = 0;

    void RaiseOnStarted() { OnStarted.Raise(*this); }
    /// A completed one is noted in the profile, which the host saves. Winning the level completes any.
    void End(bool completed);

    Level& level() const;
    void SetItemsInteractable(bool interactable) const;
    /// Puts a piece of the view where the item is seen.
    static void PointAt(Object& pointer, const Item& item);
    /// A descendant of the window that hosts it, or null.
    Object* FindInWindow(std::string_view name) const;
    /// Draws an object of the hosting window, and lets it be touched, over this view until the tutorial ends.
    void Lift(Object& target);

    /// Unscaled seconds; a subclass zeroes it as it changes state.
    float m_timer = 0;

private:
    void Update() final;
    void ApplyAvatar() const;

    std::string m_id;
    Ref<Level> m_level;
    bool m_active = true;
    std::vector<Ref<Object>> m_lifted;
};

} // namespace rummage
