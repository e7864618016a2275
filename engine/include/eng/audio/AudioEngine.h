#pragma once

#include <functional>
#include <memory>
#include <string>

#include "eng/audio/AudioBackend.h"
#include "eng/base/Context.h"

namespace eng {

// Sound effects and music. Main thread only.
//
// Every call that plays returns an id for later volume, stop and resume
// calls; INVALID_AUDIO_ID when nothing plays. Calls with the invalid id, or an
// id whose sound has ended, do nothing, so callers may keep an id around
// without checking it.
class AudioEngine : public Service {
public:
    static constexpr int INVALID_AUDIO_ID = -1;

    using PathResolver = std::function<std::string(const std::string& file)>;

    explicit AudioEngine(std::unique_ptr<AudioBackend> backend);
    ~AudioEngine() override;

    // The SDL_mixer backend, which opens the audio device on first play;
    // names resolve through the current context's files service.
    static std::unique_ptr<AudioEngine> createDefault();

    // Volume is clamped to 0..1 (a NaN plays silent).
    int play2d(const std::string& file, bool loop = false, float volume = 1.0f);
    void setVolume(int audioId, float volume);
    void stop(int audioId);
    void resume(int audioId);
    void stopAll();
    void pauseAll();
    void resumeAll();

    // Maps the asset names callers use ("sonido/x.mp3") to a file to open;
    // without one the name is opened as given.
    void setPathResolver(PathResolver resolver);

    AudioBackend& backend() { return *m_backend; }

private:
    std::unique_ptr<AudioBackend> m_backend;
    PathResolver m_resolver;
    int m_nextId = 0;
};

} // namespace eng
