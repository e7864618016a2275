/*
 * Plays no sound: it keeps a list of the play requests and a small state for each track id, which
 * tests read back. A stopped track ignores setVolume and resume until play replaces its entry, and
 * unknown ids are ignored.
 */
#include "eng/audio/RecordingAudioBackend.h"

namespace eng {

bool RecordingAudioBackend::play(int id, const std::string& path, bool loop, float volume) {
    m_plays.push_back({id, path, loop, volume});
    // Playing an id that is already in the map replaces its state, while the list of plays keeps
    // both requests.
    m_tracks[id] = Track{path, loop, volume, false, false};
    return true;
}

void RecordingAudioBackend::setVolume(int id, float volume) {
    // Counted before the lookup, so calls for unknown or stopped tracks show up too.
    ++m_volumeCalls;
    auto it = m_tracks.find(id);
    if (it != m_tracks.end() && !it->second.stopped) it->second.volume = volume;
}

void RecordingAudioBackend::stop(int id) {
    auto it = m_tracks.find(id);
    if (it != m_tracks.end()) it->second.stopped = true;
}

void RecordingAudioBackend::resume(int id) {
    auto it = m_tracks.find(id);
    if (it != m_tracks.end() && !it->second.stopped) it->second.paused = false;
}

void RecordingAudioBackend::stopAll() {
    for (auto& [id, t] : m_tracks) t.stopped = true;
}

void RecordingAudioBackend::pauseAll() {
    for (auto& [id, t] : m_tracks)
        if (!t.stopped) t.paused = true;
}

void RecordingAudioBackend::resumeAll() {
    // Stopped tracks lose their paused flag as well, but playingCount still leaves them out
    // because it tests both flags.
    for (auto& [id, t] : m_tracks) t.paused = false;
}

const RecordingAudioBackend::Track* RecordingAudioBackend::track(int id) const {
    auto it = m_tracks.find(id);
    return it == m_tracks.end() ? nullptr : &it->second;
}

std::size_t RecordingAudioBackend::playingCount() const {
    std::size_t n = 0;
    for (const auto& [id, t] : m_tracks)
        if (!t.stopped && !t.paused) ++n;
    return n;
}

void RecordingAudioBackend::clear() {
    m_plays.clear();
    m_tracks.clear();
    m_volumeCalls = 0;
}

} // namespace eng
