/*
 * Rewinds each Tweener on the object and its children to 0, then plays it.
 */
#include "features/teams/Toast.h"

#include "app/tweens/Tweener.h"
#include "engine/scene/Object.h"

namespace rummage {

void PlayToast(Object& toast)
{
    for (Tweener* tween : toast.GetAllInChildren<Tweener>()) {
        tween->Animate(0);
        tween->Play();
    }
}

} // namespace rummage
