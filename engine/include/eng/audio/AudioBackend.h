#pragma once

#include <string>

namespace eng {

// What actually makes the sound. The audio engine hands out the ids and
// filters the invalid one, so a backend only ever sees ids it was given in
// play(); an id whose sound has ended, or that never played, must be ignored.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts `path` on a fresh track; false when nothing plays (missing file,
    // no audio device). `volume` is already within 0..1.
    virtual bool play(int id, const std::string& path, bool loop, float volume) = 0;
    virtual void setVolume(int id, float volume) = 0;
    virtual void stop(int id) = 0;
    // Resumes a paused track; a track that plays goes on as it is.
    virtual void resume(int id) = 0;
    virtual void stopAll() = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
};

} // namespace eng
