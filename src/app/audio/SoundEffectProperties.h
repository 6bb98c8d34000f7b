// One entry of the sound list: the clips that an id may play, and the tags that limit how many play at once.
#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <vector>

namespace rummage {

/// Counts the playing effects that carry it.
class SoundEffectTag {
public:
    static constexpr int UNLIMITED = -1;

    explicit SoundEffectTag(int limit) : m_limit(limit < 1 ? UNLIMITED : limit) { }

    bool isFull() const { return m_limit != UNLIMITED && m_count >= m_limit; }
    void Add() { ++m_count; }
    void Remove() { m_count -= m_count > 0; }

private:
    int m_limit;
    int m_count = 0;
};

struct SoundEffectProperties {
    /// One is picked at random for each play; an empty slot plays nothing.
    std::vector<std::shared_ptr<AudioClip>> clips;
    std::vector<std::shared_ptr<SoundEffectTag>> tags;
    /// Of the longest clip, in seconds.
    float length = 0;
};

} // namespace rummage
