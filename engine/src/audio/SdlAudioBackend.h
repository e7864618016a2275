#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "eng/audio/AudioBackend.h"

struct Mix_Chunk;

namespace eng {

// SDL_mixer behind the audio engine. The device opens on the first play; when
// it cannot open, one log line says so and every later play is silent.
// Each sound gets its own mixer channel; channels are added when all are busy.
class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool play(int id, const std::string& path, bool loop, float volume) override;
    void setVolume(int id, float volume) override;
    void stop(int id) override;
    void resume(int id) override;
    void stopAll() override;
    void pauseAll() override;
    void resumeAll() override;

private:
    enum class State { Closed, Open, Failed };
    bool ensureOpen();
    Mix_Chunk* chunk(const std::string& path);
    int startOnFreeChannel(Mix_Chunk* sound, bool loop);
    // The channel still playing (or paused on) `id`, or -1.
    int channelOf(int id) const;

    State m_state = State::Closed;
    bool m_initedSubsystem = false;
    // Failed loads are kept as nullptr so a missing file is logged once.
    std::unordered_map<std::string, Mix_Chunk*> m_chunks;
    std::vector<int> m_channelOwner;
};

} // namespace eng
