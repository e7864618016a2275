#include "eng/audio/AudioEngine.h"

#include <climits>
#include <cmath>

#include "SdlAudioBackend.h"
#include "eng/storage/FileUtils.h"

namespace eng {
namespace {

float clampVolume(float volume) {
    if (std::isnan(volume)) return 0.f;
    if (volume < 0.f) return 0.f;
    if (volume > 1.f) return 1.f;
    return volume;
}

} // namespace

AudioEngine::AudioEngine(std::unique_ptr<AudioBackend> backend) : m_backend(std::move(backend)) {}

AudioEngine::~AudioEngine() = default;

std::unique_ptr<AudioEngine> AudioEngine::createDefault() {
    auto audio = std::make_unique<AudioEngine>(std::make_unique<SdlAudioBackend>());
    // Looked up per play, so the files service may be installed later.
    audio->setPathResolver([](const std::string& file) {
        return Context::current().get<FileUtils>().fullPathForFilename(file);
    });
    return audio;
}

int AudioEngine::play2d(const std::string& file, bool loop, float volume) {
    if (file.empty()) return INVALID_AUDIO_ID;
    const std::string path = m_resolver ? m_resolver(file) : file;
    if (path.empty()) return INVALID_AUDIO_ID;
    const int id = m_nextId;
    // Ids stay non-negative; after wrapping, a very old id may name a new
    // track, which is harmless for the few ids callers keep.
    m_nextId = (m_nextId == INT_MAX) ? 0 : m_nextId + 1;
    if (!m_backend->play(id, path, loop, clampVolume(volume))) return INVALID_AUDIO_ID;
    return id;
}

void AudioEngine::setVolume(int audioId, float volume) {
    if (audioId < 0) return;
    m_backend->setVolume(audioId, clampVolume(volume));
}

void AudioEngine::stop(int audioId) {
    if (audioId < 0) return;
    m_backend->stop(audioId);
}

void AudioEngine::resume(int audioId) {
    if (audioId < 0) return;
    m_backend->resume(audioId);
}

void AudioEngine::stopAll() { m_backend->stopAll(); }
void AudioEngine::pauseAll() { m_backend->pauseAll(); }
void AudioEngine::resumeAll() { m_backend->resumeAll(); }

void AudioEngine::setPathResolver(PathResolver resolver) { m_resolver = std::move(resolver); }

} // namespace eng
