/*
 * Keeps a pool of instances for each effect id and plays the first one that is ready. Init fills
 * the pools from the list, and Cache makes the instances, both there and when Play finds all of
 * them busy. The static calls reach the pools through FindPool, which answers null for an unknown
 * id or when no manager is alive.
 */
#include "app/effects/VisualEffectManager.h"

#include "base/JSONUtils.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace rummage {

Ref<VisualEffect> VisualEffectManager::Play(std::string_view id, EffectOptions options)
{
    if (!IsAlive() || !instance().initialized() || id.empty())
        return nullptr;
    const Pool* pool = FindPool(id);
    if (!pool) {
        Log::Error("[VisualEffectManager] No effect '{}'", id);
        return nullptr;
    }
    const auto free = std::ranges::find_if(pool->instances, &VisualEffect::ready);
    // With create off, Cache is asked for 0 instances and answers an empty reference, so a busy
    // effect is skipped.
    const Ref<VisualEffect> effect
        = free != pool->instances.end() ? *free : instance().Cache(id, options.create ? 1 : 0);
    if (effect)
        effect->Play(std::move(options));
    return effect;
}

void VisualEffectManager::Stop(std::string_view id)
{
    if (const Pool* pool = FindPool(id)) {
        for (const auto& effect : pool->instances)
            effect->Stop();
    }
}

void VisualEffectManager::Clear(std::string_view id)
{
    if (const Pool* pool = FindPool(id)) {
        for (const auto& effect : pool->instances)
            effect->Clear();
    }
}

void VisualEffectManager::Clear()
{
    if (!IsAlive())
        return;
    for (const auto& [id, pool] : instance().m_effects)
        Clear(id);
}

void VisualEffectManager::Init()
{
    const Json list = JSONUtils::LoadResource(PATH);
    // Leaves the manager uninitialized, and Play then answers an empty reference for every id.
    if (list.isNull())
        return;
    // Over the models in the tray. The popups come later in the tree, so they cover it.
    object().Add<Canvas>().setSortOrder(Renderer::POPUP_SORT_ORDER);
    for (const auto& [id, effect] : list["effects"].members()) {
        // The entry and its path must exist before Cache, which looks the pool up by id and builds
        // from that path.
        m_effects[id].path = effect["path"].asString();
        Cache(id, effect["cacheSize"].asInt(1));
    }
    m_initialized = true;
}

Ref<VisualEffect> VisualEffectManager::Cache(std::string_view id, int count, int max)
{
    Pool* pool = FindPool(id);
    Ref<VisualEffect> last;
    // Whichever bound is met first ends the loop: with 3 instances, a count of 4 and a max of 5,
    // two are made and the fifth is returned. An unknown id makes none.
    for (; pool && count > 0 && std::ssize(pool->instances) < max; --count)
        last = pool->instances.emplace_back(object().AddChild(pool->path).Add<VisualEffect>(pool->path));
    return last;
}

void VisualEffectManager::ClearCache()
{
    object().DestroyChildren();
    // The pools keep their paths, so a later Play or Cache can fill them again.
    for (auto& [id, pool] : m_effects)
        pool.instances.clear();
}

int VisualEffectManager::count() const
{
    int total = 0;
    for (const auto& [id, pool] : m_effects)
        total += int(pool.instances.size());
    return total;
}

VisualEffectManager::Pool* VisualEffectManager::FindPool(std::string_view id)
{
    if (!IsAlive())
        return nullptr;
    const auto pool = instance().m_effects.find(id);
    // The pointer stays good while other ids are added, because a std::map does not move its
    // entries.
    return pool == instance().m_effects.end() ? nullptr : &pool->second;
}

} // namespace rummage
