#pragma once

#include <map>
#include <string>
#include <vector>

#include "eng/audio/AudioBackend.h"

namespace eng {

// A backend that plays nothing and remembers what it was asked, for tests.
// Sounds never end by themselves: a track plays until it is stopped.
class RecordingAudioBackend : public AudioBackend {
public:
    struct Play {
        int id = -1;
        std::string file;
        bool loop = false;
        float volume = 1.0f;
    };
    struct Track {
        std::string file;
        bool loop = false;
        float volume = 1.0f;
        bool paused = false;
        bool stopped = false;
    };

    bool play(int id, const std::string& path, bool loop, float volume) override;
    void setVolume(int id, float volume) override;
    void stop(int id) override;
    void resume(int id) override;
    void stopAll() override;
    void pauseAll() override;
    void resumeAll() override;

    // Every play in order, including those of stopped tracks.
    const std::vector<Play>& plays() const { return m_plays; }
    // The state of a played id, or nullptr for an id never played.
    const Track* track(int id) const;
    // Tracks neither stopped nor paused.
    std::size_t playingCount() const;
    // Calls of setVolume, for checking that nothing reached the backend.
    std::size_t volumeCalls() const { return m_volumeCalls; }
    void clear();

private:
    std::vector<Play> m_plays;
    std::map<int, Track> m_tracks;
    std::size_t m_volumeCalls = 0;
};

} // namespace eng
