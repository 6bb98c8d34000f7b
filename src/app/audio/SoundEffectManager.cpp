/*
 * Turns a sound id into a playing SoundEffect, drawn from a pool that grows when no player is
 * free. Init reads the tags before the effects, which look them up by name, then makes the first
 * players and subscribes to button presses. Play scales the caller's volume by the two master
 * levels and hands the entry to a player; the calls for every sound at once go through
 * ForEachPlayer.
 */
#include "app/audio/SoundEffectManager.h"

#include "app/audio/SoundPlayers.h"
#include "base/JSONUtils.h"
#include "config/Config.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSettings.h"

#include <algorithm>

namespace rummage {
namespace {

constexpr int INITIAL_PLAYERS = 4;

} // namespace

Ref<SoundEffect> SoundEffectManager::Play(std::string_view id, SoundOptions options)
{
    SoundEffectManager* self = existing();
    if (!self || !self->initialized() || id.empty())
        return nullptr;
    const auto effect = self->m_props.find(id);
    if (effect == self->m_props.end()) {
        Log::Error("[SoundEffectManager] No sound '{}'", id);
        return nullptr;
    }
    // Only the caller's part needs clamping, as the other two are clamped when set. A request of 2
    // counts as 1, and with a modifier of 0.5 and a master volume of 0.8 it plays at 0.4.
    options.volume = Clamp01(options.volume) * self->m_masterVolumeModifier * self->m_masterVolume;
    SoundEffect& player = self->FindFreePlayer();
    // A player that refuses stays stopped, so the next call can use it.
    return player.Play(effect->second, std::move(options)) ? &player : nullptr;
}

float SoundEffectManager::GetLength(std::string_view id)
{
    if (!IsAlive())
        return 0;
    const auto effect = instance().m_props.find(id);
    return effect == instance().m_props.end() ? 0 : effect->second.length;
}

void SoundEffectManager::Stop()
{
    ForEachPlayer(&SoundEffect::Stop);
}

void SoundEffectManager::Pause()
{
    ForEachPlayer(&SoundEffect::Pause);
}

void SoundEffectManager::Resume()
{
    ForEachPlayer(&SoundEffect::Resume);
}

void SoundEffectManager::Init()
{
    const Json list = JSONUtils::LoadResource(PATH);
    if (list.isNull())
        return;
    // Effects share the tag object itself, so they also share its limit: with a limit of 2, one
    // playing sound from each of two effects blocks a third from either. A limit below 1 means
    // none.
    for (const auto& [name, tag] : list["tags"].members())
        m_tags.emplace(name, std::make_shared<SoundEffectTag>(tag["limit"].asInt()));
    for (const auto& [id, effect] : list["effects"].members())
        ReadEffect(id, effect);

    for (int i = 0; i < INITIAL_PLAYERS; ++i)
        AddPlayer();
    // Read before setVolume, which multiplies by it for each player.
    m_masterVolumeModifier = Clamp01(Config::instance().GetValue("settings.sfxVolumeModifier", 1.f));
    setVolume(Profile::instance().settings().audio.effectsVolume);
    // Placed after the early return above, so without a sound list a press triggers neither the
    // sound nor the haptic that PlayPressSound adds.
    Button::OnAnyPress.Subscribe(this, ButtonSoundPlayer::PlayPressSound);
    m_initialized = true;
}

void SoundEffectManager::setVolume(float volume)
{
    m_masterVolume = Clamp01(volume);
    Profile::instance().settings().audio.effectsVolume = m_masterVolume;
    // Stopped players ignore this; they get their volume at the next Play.
    for (const auto& player : m_effects)
        player->setVolume(m_masterVolumeModifier * m_masterVolume);
}

void SoundEffectManager::ForEachPlayer(bool (SoundEffect::*operation)())
{
    if (!IsAlive())
        return;
    for (const auto& player : instance().m_effects) {
        if (player)
            (*player.*operation)();
    }
}

void SoundEffectManager::ReadEffect(const std::string& id, const Json& effect)
{
    SoundEffectProperties& properties = m_props[id];
    for (const Json& file : effect["files"].items()) {
        const std::string path = file.asString();
        // An empty path keeps its place as a null slot, which the random pick can land on. One
        // real file beside one empty path is therefore silent about half the time.
        if (const auto& clip = properties.clips.emplace_back(path.empty() ? nullptr : AudioClip::Load(path)))
            properties.length = std::max(properties.length, clip->length());
    }
    for (const Json& name : effect["tags"].items()) {
        // An unknown tag is dropped with a warning; the effect stays usable, without that limit.
        if (const auto tag = m_tags.find(name.asString()); tag != m_tags.end())
            properties.tags.push_back(tag->second);
        else
            Log::Warning("Invalid tag defined for sound effect: '{}'", name.asString());
    }
}

SoundEffect& SoundEffectManager::AddPlayer()
{
    // The reference is to the component, not to the vector's slot, so it stays good when the
    // vector grows.
    return *m_effects.emplace_back(object().AddChild("SoundEffect").Add<SoundEffect>());
}

SoundEffect& SoundEffectManager::FindFreePlayer()
{
    for (const auto& player : m_effects) {
        // A paused player is still taken, because its sound may be resumed.
        if (player->state() == SoundEffect::State::STOPPED)
            return *player;
    }
    return AddPlayer();
}

} // namespace rummage
