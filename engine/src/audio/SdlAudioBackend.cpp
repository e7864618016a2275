/*
 * Plays sound files through SDL_mixer and keeps track of which caller id sits on which mixer
 * channel. play() makes sure the device is open, gets the loaded sound from a cache, starts it on
 * a free channel and notes the id in m_channelOwner. Calls for one id find their channel there
 * through channelOf() and do nothing once the sound has ended. Calls for all sounds pass -1 as the
 * channel and need no lookup.
 */
#include "SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "eng/base/Log.h"

namespace eng {
namespace {

constexpr int kInitialChannels = 16;
constexpr int kChannelStep = 16;
constexpr int kMaxChannels = 256;

// MIX_MAX_VOLUME is 128, so 0.5 becomes 64. The volume has to be 0 or more, because Mix_Volume()
// takes a negative value as a query and changes nothing.
int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

} // namespace

SdlAudioBackend::SdlAudioBackend() = default;

SdlAudioBackend::~SdlAudioBackend() {
    if (m_state == State::Open) {
        // Playback stops before the chunks are freed, as a channel still playing would read from
        // freed memory.
        Mix_HaltChannel(-1);
        for (auto& [path, sound] : m_chunks)
            if (sound) Mix_FreeChunk(sound);
        m_chunks.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }
    // Outside the branch above, because the subsystem may have been started even though the device
    // then failed to open. If it was already running before, it is left alone.
    if (m_initedSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::ensureOpen() {
    if (m_state == State::Open) return true;
    if (m_state == State::Failed) return false;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log("audio: no sound: cannot start audio (%s)", SDL_GetError());
            m_state = State::Failed;
            return false;
        }
        m_initedSubsystem = true;
    }
    // With no device to open, opening one anyway only makes the system's
    // sound library print its own complaints; an unknown count (-1) is tried.
    if (SDL_GetNumAudioDevices(0) == 0) {
        log("audio: no sound: no audio device");
        m_state = State::Failed;
        return false;
    }
    // Decoders load on demand too; this only makes a missing one show early.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0)
        log("audio: mp3 decoding unavailable (%s)", Mix_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("audio: no sound: cannot open the audio device (%s)", Mix_GetError());
        Mix_Quit();
        m_state = State::Failed;
        return false;
    }
    const int channels = Mix_AllocateChannels(kInitialChannels);
    // -1 marks a channel without an owner, which works because ids are not negative.
    m_channelOwner.assign(static_cast<std::size_t>(channels), -1);
    m_state = State::Open;
    return true;
}

Mix_Chunk* SdlAudioBackend::chunk(const std::string& path) {
    // The map owns the chunks until the destructor runs. The returned pointer is only borrowed,
    // and several channels may play the same chunk at once.
    auto it = m_chunks.find(path);
    if (it != m_chunks.end()) return it->second;
    // The stream is closed here rather than by the loader, which leaks it
    // when the data is not a sound it knows.
    Mix_Chunk* sound = nullptr;
    if (SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb")) {
        sound = Mix_LoadWAV_RW(stream, 0);
        if (!sound) log("audio: cannot load '%s' (%s)", path.c_str(), Mix_GetError());
        SDL_RWclose(stream);
    } else {
        log("audio: cannot load '%s' (%s)", path.c_str(), SDL_GetError());
    }
    m_chunks.emplace(path, sound);
    return sound;
}

int SdlAudioBackend::startOnFreeChannel(Mix_Chunk* sound, bool loop) {
    // For the mixer -1 loops means endless and 0 means play once.
    const int loops = loop ? -1 : 0;
    int channel = Mix_PlayChannel(-1, sound, loops);
    if (channel < 0) {
        // A negative argument only asks for the present count. When 16 channels are busy the pool
        // grows to 32, and so on up to 256; from there a new sound is refused until a channel is
        // free.
        const int count = Mix_AllocateChannels(-1);
        if (count >= kMaxChannels) return -1;
        const int grown = Mix_AllocateChannels(count + kChannelStep);
        m_channelOwner.resize(static_cast<std::size_t>(grown), -1);
        channel = Mix_PlayChannel(-1, sound, loops);
    }
    return channel;
}

bool SdlAudioBackend::play(int id, const std::string& path, bool loop, float volume) {
    if (!ensureOpen()) return false;
    Mix_Chunk* sound = chunk(path);
    if (!sound) return false;
    const int channel = startOnFreeChannel(sound, loop);
    if (channel < 0) {
        log("audio: cannot play '%s' (%s)", path.c_str(), Mix_GetError());
        return false;
    }
    // Needed on every play, since a reused channel keeps the volume of its last sound.
    Mix_Volume(channel, mixerVolume(volume));
    const auto slot = static_cast<std::size_t>(channel);
    if (slot >= m_channelOwner.size()) m_channelOwner.resize(slot + 1, -1);
    // Takes the slot over from the sound that played here before, so its old id no longer leads to
    // this channel.
    m_channelOwner[slot] = id;
    return true;
}

int SdlAudioBackend::channelOf(int id) const {
    if (m_state != State::Open) return -1;
    for (std::size_t ch = 0; ch < m_channelOwner.size(); ++ch) {
        if (m_channelOwner[ch] != id) continue;
        // Mix_Playing() also counts a paused channel as playing, which is how resume() can still
        // find it.
        const int channel = static_cast<int>(ch);
        // A finished channel keeps its owner until reused: check it still plays.
        return Mix_Playing(channel) ? channel : -1;
    }
    return -1;
}

void SdlAudioBackend::setVolume(int id, float volume) {
    const int channel = channelOf(id);
    if (channel >= 0) Mix_Volume(channel, mixerVolume(volume));
}

void SdlAudioBackend::stop(int id) {
    const int channel = channelOf(id);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudioBackend::resume(int id) {
    const int channel = channelOf(id);
    if (channel >= 0) Mix_Resume(channel);
}

void SdlAudioBackend::stopAll() {
    // Without an open device no sound can be playing, so the call ends here and does not open one.
    if (m_state == State::Open) Mix_HaltChannel(-1);
}

void SdlAudioBackend::pauseAll() {
    if (m_state == State::Open) Mix_Pause(-1);
}

void SdlAudioBackend::resumeAll() {
    if (m_state == State::Open) Mix_Resume(-1);
}

} // namespace eng
