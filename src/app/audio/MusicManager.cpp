/*
 * Keeps one looping AudioSource per track id and moves the music between them. At most two are in
 * use: m_currentTrack and, during a fade, the outgoing m_previousTrack. The static calls choose
 * these two and set the fade's fields; Update then turns elapsed time into a level for each and
 * stops the outgoing one at the end. Init has to fill m_tracks first, because until then no id is
 * found and a request counts as one for silence.
 */
#include "app/audio/MusicManager.h"

#include "base/JSONUtils.h"
#include "config/Config.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSettings.h"

#include <utility>

namespace rummage {

void MusicManager::CrossFade(std::string_view id, float duration)
{
    MusicManager* self = existing();
    // An unknown id finds null, which equals m_currentTrack when nothing plays, so silence to
    // silence ends here. Asking for the current track does not restart it.
    if (!self || self->FindTrack(id) == self->m_currentTrack)
        return;
    // An earlier fade's outgoing track would otherwise play on for ever.
    if (self->m_previousTrack)
        self->m_previousTrack->Stop();
    // Either side may be null: no old track gives a fade in from silence, no new one a fade out.
    self->m_previousTrack = std::exchange(self->m_currentTrack, self->FindTrack(id));
    self->m_crossFadeTimer = 0;
    self->m_crossFadeDuration = duration;
    self->m_crossFadeActive = true;
    self->m_crossFadePaused = false;
    if (self->m_currentTrack) {
        self->m_currentTrack->Play();
        self->m_currentTrack->setVolume(0);
    }
}

void MusicManager::Play(std::string_view id)
{
    MusicManager* self = existing();
    if (!self || self->FindTrack(id) == self->m_currentTrack)
        return;
    if (self->m_currentTrack)
        self->m_currentTrack->Stop();
    self->m_currentTrack = self->FindTrack(id);
    // The requested track may be the one still fading out. Left in m_previousTrack, it would be
    // stopped by Update when the fade ends.
    if (self->m_currentTrack == self->m_previousTrack)
        self->m_previousTrack = nullptr;
    if (self->m_currentTrack) {
        self->m_currentTrack->setVolume(self->fullLevel());
        self->m_currentTrack->Play();
    }
}

void MusicManager::Pause()
{
    if (!IsAlive())
        return;
    for (AudioSource* track : instance().soundingTracks())
        track->Pause();
    // Update leaves the timer alone while this is set, so a fade goes on from the same point after
    // Resume.
    instance().m_crossFadePaused = true;
}

void MusicManager::Resume()
{
    if (!IsAlive())
        return;
    for (AudioSource* track : instance().soundingTracks()) {
        if (!track->isPlaying())
            track->Play();
    }
    instance().m_crossFadePaused = false;
}

void MusicManager::Stop()
{
    MusicManager* self = existing();
    if (!self)
        return;
    for (const auto& [id, track] : self->m_tracks) {
        track->setVolume(0);
        track->Stop();
    }
    // CrossFade and Play ignore a request for the current track, so it must be forgotten here for
    // the same id to start again.
    self->m_currentTrack = self->m_previousTrack = nullptr;
    self->m_crossFadeActive = false;
}

void MusicManager::setMuted(bool muted)
{
    if (!IsAlive())
        return;
    // Set before the loop, since fullLevel() reads it.
    instance().m_isMuted = muted;
    for (AudioSource* track : instance().soundingTracks())
        track->setVolume(instance().fullLevel());
}

void MusicManager::Init()
{
    const Json list = JSONUtils::LoadResource(PATH);
    if (list.isNull())
        return;
    for (const auto& [id, path] : list["tracks"].members()) {
        auto& track = object().AddChild(id).Add<AudioSource>();
        track.setClip(AudioClip::Load(path.asString()));
        track.setLoop(true);
        m_tracks.emplace(id, track);
    }
    // Has to precede setVolume, which multiplies by it: a modifier of 0.5 and a volume of 0.8 play
    // at 0.4.
    m_masterVolumeModifier = Clamp01(Config::instance().GetValue("settings.musicVolumeModifier", 1.f));
    setVolume(Profile::instance().settings().audio.musicVolume);
    m_initialized = true;
}

void MusicManager::setVolume(float volume)
{
    m_masterVolume = Clamp01(volume);
    // Init passes in the profile's own value, so an out-of-range entry is corrected here: 1.4 is
    // written back as 1.
    Profile::instance().settings().audio.musicVolume = m_masterVolume;
    for (const auto& [id, track] : m_tracks)
        track->setVolume(fullLevel());
}

void MusicManager::Update()
{
    if (!m_crossFadeActive || m_crossFadePaused)
        return;
    m_crossFadeTimer += Time::unscaledDeltaTime();
    m_crossFadeActive = m_crossFadeTimer < m_crossFadeDuration;
    // With a duration of 1.5 and a timer at 0.6, progress is 0.4, so the new track gets 0.4 of the
    // full level and the old one 0.6. The last step uses exactly 1, which also keeps a duration of
    // 0 from being divided by.
    const float progress = m_crossFadeActive ? m_crossFadeTimer / m_crossFadeDuration : 1;
    if (m_currentTrack)
        m_currentTrack->setVolume(fullLevel() * progress);
    if (m_previousTrack)
        m_previousTrack->setVolume(fullLevel() * (1 - progress));
    if (m_previousTrack && !m_crossFadeActive)
        std::exchange(m_previousTrack, nullptr)->Stop();
}

Ref<AudioSource> MusicManager::FindTrack(std::string_view id) const
{
    const auto track = m_tracks.find(id);
    return track == m_tracks.end() ? nullptr : track->second;
}

std::vector<AudioSource*> MusicManager::soundingTracks() const
{
    std::vector tracks{m_currentTrack.get(), m_previousTrack.get()};
    std::erase(tracks, nullptr);
    return tracks;
}

} // namespace rummage
