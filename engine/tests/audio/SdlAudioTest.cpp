/*
 * Runs the default audio engine on real files, with SDL's driver chosen through the environment
 * before the engine is made. Each test writes a small WAV file to a temporary folder, plays it and
 * then reads the captured log. The cases are a dummy driver that accepts sounds, a driver name
 * that does not exist, and ALSA with an empty configuration. The environment belongs to the whole
 * process, so the last two set the driver back to dummy at the end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <string>

#include "eng/audio/AudioEngine.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/storage/FileUtils.h"

namespace {

namespace fs = std::filesystem;
using eng::AudioEngine;

// WAV numbers are little-endian. Writing byte by byte gives the same file on any host: 0x2000
// becomes 00 20.
void put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}
void put32(std::ofstream& out, std::uint32_t v) {
    // The low half goes first, so 22050, which is 0x5622, is written as 22 56 00 00.
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

// A short mono 16-bit PCM tone.
void writeWav(const fs::path& path) {
    const std::uint32_t rate = 22050, samples = 2205;
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 36 bytes of headers plus 2205 * 2 = 4410 bytes
    // of samples, 4446 in all.
    put32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, rate);
    // Bytes per second, 22050 * 2 = 44100. The two fields after it are the bytes per sample frame
    // and the bits per sample.
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, samples * 2);
    // A square wave that changes sign every 25 samples: as signed 16-bit values 0xe000 is -8192
    // and 0x2000 is 8192. A period is 50 samples, so the tone is 441 Hz and lasts a tenth of a
    // second.
    for (std::uint32_t i = 0; i < samples; ++i) put16(out, (i / 25) % 2 ? 0x2000 : 0xe000);
}

// A context whose resources and writable folder are a fresh temporary folder.
struct TempDir {
    // The process id keeps test processes that run at the same time out of each other's folders.
    fs::path path = fs::temp_directory_path() / ("eng_audio_" + std::to_string(::getpid()));
    eng::Context ctx;
    TempDir() {
        fs::create_directories(path);
        ctx.install<eng::FileUtils>(
            std::make_unique<eng::FileUtils>(path.string() + "/", (path / "writable").string()));
    }
    ~TempDir() { fs::remove_all(path); }
};

TEST(SdlAudio, PlaysWithTheDummyDriver) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempDir dir;
    const fs::path wav = dir.path / "beep.wav";
    writeWav(wav);
    // Declared outside the block below, so lines logged while the engine shuts down are captured
    // too.
    eng::LogCapture logs;
    {
        auto audio = AudioEngine::createDefault();
        const int once = audio->play2d("beep.wav", false, 1.f); // found under the resources
        const int looped = audio->play2d(wav.string(), true, 0.5f);
        ASSERT_NE(once, AudioEngine::INVALID_AUDIO_ID) << ::testing::PrintToString(logs.lines());
        ASSERT_NE(looped, AudioEngine::INVALID_AUDIO_ID);
        EXPECT_NE(once, looped);

        audio->setVolume(looped, 0.f);
        audio->setVolume(AudioEngine::INVALID_AUDIO_ID, 1.f);
        audio->pauseAll();
        audio->resume(looped);
        audio->resumeAll();
        audio->stop(looped);
        // Stopping the same id a second time must do no harm.
        audio->stop(looped);

        // More sounds at once than the mixer starts with.
        for (int i = 0; i < 40; ++i)
            EXPECT_NE(audio->play2d(wav.string(), true), AudioEngine::INVALID_AUDIO_ID) << i;
        audio->stopAll();

        EXPECT_EQ(audio->play2d("sonido/missing.mp3"), AudioEngine::INVALID_AUDIO_ID);
        EXPECT_TRUE(logs.contains("not found"));
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before the engine reads it.
        std::ofstream(dir.path / "damaged.mp3") << "not a sound";
        EXPECT_EQ(audio->play2d("damaged.mp3"), AudioEngine::INVALID_AUDIO_ID);
        // Asked for twice on purpose: both calls must fail, yet the count below allows a single
        // "cannot load" line.
        EXPECT_EQ(audio->play2d("damaged.mp3"), AudioEngine::INVALID_AUDIO_ID);
    }
    std::size_t loadErrors = 0;
    for (const auto& line : logs.lines())
        if (line.find("cannot load") != std::string::npos) ++loadErrors;
    EXPECT_EQ(loadErrors, 1u) << "an unreadable sound is reported once";
    EXPECT_FALSE(logs.contains("no sound"));
}

TEST(SdlAudio, NoDeviceLogsOnceAndPlaysNothing) {
    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    TempDir dir;
    const fs::path wav = dir.path / "beep.wav";
    writeWav(wav);
    eng::LogCapture logs;
    {
        auto audio = AudioEngine::createDefault();
        EXPECT_EQ(audio->play2d(wav.string()), AudioEngine::INVALID_AUDIO_ID);
        EXPECT_EQ(audio->play2d(wav.string(), true), AudioEngine::INVALID_AUDIO_ID);
        // These calls have no track to act on and must pass without adding another "no sound"
        // line.
        audio->setVolume(0, 0.f);
        audio->pauseAll();
        audio->resumeAll();
        audio->stopAll();
    }
    std::size_t failures = 0;
    for (const auto& line : logs.lines())
        if (line.find("no sound") != std::string::npos) ++failures;
    EXPECT_EQ(failures, 1u);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// On a machine without any sound device the system's sound library is never
// asked to open one, so it prints nothing of its own; one line of ours says so.
TEST(SdlAudio, NoSoundDeviceLeavesTheSystemLibraryQuiet) {
    TempDir dir;
    const fs::path wav = dir.path / "beep.wav";
    writeWav(wav);
    // An empty configuration: the system library knows no device at all.
    const fs::path config = dir.path / "no_devices.conf";
    std::ofstream(config) << "\n";
    ::setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", "alsa", 1);

    const fs::path errors = dir.path / "stderr.txt";
    // stderr is swapped at the descriptor level, so text that a C library prints by itself is
    // caught as well. Flushing first keeps earlier buffered text out of the file.
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    const int file = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(saved, 0);
    ASSERT_GE(file, 0);
    ::dup2(file, STDERR_FILENO);
    // The engine's own message is expected in this capture, while the file behind stderr has to
    // stay empty.
    eng::LogCapture logs;
    {
        auto audio = AudioEngine::createDefault();
        EXPECT_EQ(audio->play2d(wav.string()), AudioEngine::INVALID_AUDIO_ID);
        EXPECT_EQ(audio->play2d(wav.string()), AudioEngine::INVALID_AUDIO_ID);
    }
    // Flushed while the descriptor still points to the file; later, buffered text would reach the
    // real stderr and escape the check.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    ::close(file);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::unsetenv("ALSA_CONFIG_PATH");

    std::ifstream in(errors);
    std::string printed, row;
    while (std::getline(in, row)) printed += row + "\n";
    EXPECT_EQ(printed, "");
    std::size_t failures = 0;
    for (const auto& line : logs.lines())
        if (line.find("no sound") != std::string::npos) ++failures;
    EXPECT_EQ(failures, 1u) << ::testing::PrintToString(logs.lines());
}

} // namespace
