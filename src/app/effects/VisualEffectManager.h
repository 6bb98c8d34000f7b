// Plays pooled visual effects by id: VisualEffectManager::Play("collect", item.object().position()).
//
// To add one, write a template of UIParticles and animators in assets/<module>/Templates/Effects/
// (assets/app/effects/ has examples; an item is about 190 units across) and list it in that module's
// JSON/VisualEffects.json:
//     {"effects": {"myId": {"path": "Effects/MyEffect", "cacheSize": 2}}}
#pragma once

#include "app/effects/VisualEffect.h"
#include "base/managers/ManagerBase.h"

#include <climits>
#include <map>
#include <string>

namespace rummage {

class VisualEffectManager : public ManagerBase, public Singleton<VisualEffectManager> {
public:
    static constexpr const char* PATH = "JSON/VisualEffects.json";

    /// The instance that plays it. Empty before Init and for the empty id; an id that is not in the list is a logged
    /// error too.
    static Ref<VisualEffect> Play(std::string_view id, EffectOptions options = {});
    /// At a place in the world.
    static Ref<VisualEffect> Play(std::string_view id, Vec3 pos) { return Play(id, EffectOptions{.pos = pos}); }
    /// Following an object.
    static Ref<VisualEffect> Play(std::string_view id, Object& attach)
    {
        return Play(id, EffectOptions{.attach = attach});
    }

    /// Every instance of the id emits no more, and ends when its particles have.
    static void Stop(std::string_view id);
    /// Ends every instance of the id at once.
    static void Clear(std::string_view id);
    static void Clear();

    void Init() override;

    /// Makes up to `count` more instances, while the id has fewer than `max`. Answers the last one made.
    Ref<VisualEffect> Cache(std::string_view id, int count, int max = INT_MAX);
    /// Destroys every instance.
    void ClearCache();
    /// The number of instances of all ids.
    int count() const;

private:
    struct Pool {
        std::string path;
        std::vector<Ref<VisualEffect>> instances;
    };

    static Pool* FindPool(std::string_view id);

    std::map<std::string, Pool, std::less<>> m_effects;
};

} // namespace rummage
