#include "app/NamedManager.h"

#include "base/managers/ManagerBase.h"
#include "engine/scene/Scene.h"

namespace rummage {

Component* FindManager(std::string_view className)
{
    // Each manager stands right under the root, on an object named after its class.
    for (Object* child : Scene::instance().root().children()) {
        if (child->name() == className)
            return child->Get<ManagerBase>();
    }
    return nullptr;
}

} // namespace rummage
