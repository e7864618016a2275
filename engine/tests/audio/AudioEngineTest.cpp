/*
 * Checks AudioEngine against a backend that records calls and plays nothing. Each test drives the
 * engine and then reads the recorded plays and track states through a raw pointer kept by the
 * fixture. Together they cover volume limits, distinct ids, the invalid id, pausing and stopping,
 * and the path resolver.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "eng/audio/AudioEngine.h"
#include "eng/audio/RecordingAudioBackend.h"

namespace {

using eng::AudioEngine;
using eng::RecordingAudioBackend;

struct Fixture {
    // The engine takes ownership on the next line and this pointer stays for inspection. Members
    // are initialised in declaration order, so backend must come before audio.
    RecordingAudioBackend* backend = new RecordingAudioBackend();
    AudioEngine audio{std::unique_ptr<eng::AudioBackend>(backend)};
};

TEST(AudioEngine, PlaysAreRecordedWithFileLoopAndClampedVolume) {
    Fixture f;
    struct Case {
        float asked;
        float played;
    };
    // Volumes are limited to the range 0 to 1: -0.5 is played at 0 and 3 at 1. NaN compares false
    // with every number, so it needs a case of its own, and it must come out as 0.
    const Case cases[] = {{1.f, 1.f},   {0.5f, 0.5f}, {0.f, 0.f},
                          {-0.5f, 0.f}, {3.f, 1.f},   {std::numeric_limits<float>::quiet_NaN(), 0.f}};
    std::vector<int> ids;
    for (const Case& c : cases) ids.push_back(f.audio.play2d("sonido/bomba.mp3", false, c.asked));
    const int music = f.audio.play2d("sonido/musica.mp3", true);

    ASSERT_EQ(f.backend->plays().size(), std::size(cases) + 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(f.backend->plays()[i].file, "sonido/bomba.mp3");
        EXPECT_FALSE(f.backend->plays()[i].loop);
        EXPECT_EQ(f.backend->plays()[i].volume, cases[i].played) << "asked " << cases[i].asked;
        EXPECT_EQ(f.backend->plays()[i].id, ids[i]);
    }
    EXPECT_TRUE(f.backend->plays().back().loop);
    EXPECT_EQ(f.backend->plays().back().volume, 1.f);
    ids.push_back(music);
    for (int id : ids) EXPECT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    // adjacent_find compares neighbours only, so equal ids have to be sorted next to each other
    // first.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "ids must be distinct";
}

TEST(AudioEngine, InvalidIdIsANoOpAndUnknownIdsAreIgnored) {
    Fixture f;
    const int music = f.audio.play2d("sonido/musica.mp3", true, 1.f);
    f.audio.setVolume(AudioEngine::INVALID_AUDIO_ID, 0.f);
    f.audio.stop(AudioEngine::INVALID_AUDIO_ID);
    f.audio.resume(AudioEngine::INVALID_AUDIO_ID);
    // The backend counts setVolume calls even for ids it does not know, so 0 shows that the engine
    // dropped the invalid id itself.
    EXPECT_EQ(f.backend->volumeCalls(), 0u);
    // One sound has been played, so music + 100 is an id nobody was given.
    f.audio.setVolume(music + 100, 0.f);
    f.audio.stop(music + 100);
    const auto* track = f.backend->track(music);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->volume, 1.f);
    EXPECT_FALSE(track->stopped);

    f.audio.setVolume(music, 0.f);
    EXPECT_EQ(f.backend->track(music)->volume, 0.f);
}

TEST(AudioEngine, PauseResumeAndStop) {
    Fixture f;
    const int a = f.audio.play2d("a.wav", true);
    const int b = f.audio.play2d("b.wav");
    f.audio.pauseAll();
    EXPECT_EQ(f.backend->playingCount(), 0u);
    f.audio.resume(a);
    EXPECT_FALSE(f.backend->track(a)->paused);
    EXPECT_TRUE(f.backend->track(b)->paused);
    f.audio.resumeAll();
    EXPECT_EQ(f.backend->playingCount(), 2u);
    f.audio.stop(a);
    EXPECT_TRUE(f.backend->track(a)->stopped);
    f.audio.resume(a); // a stopped track does not come back
    EXPECT_EQ(f.backend->playingCount(), 1u);
    f.audio.stopAll();
    EXPECT_EQ(f.backend->playingCount(), 0u);
}

TEST(AudioEngine, ResolverAndNothingToPlayGiveTheInvalidId) {
    Fixture f;
    f.audio.setPathResolver(
        [](const std::string& name) { return name == "missing.mp3" ? std::string() : "/res/" + name; });
    EXPECT_NE(f.audio.play2d("sonido/yeah.mp3"), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(f.backend->plays().back().file, "/res/sonido/yeah.mp3");
    EXPECT_EQ(f.audio.play2d("missing.mp3"), AudioEngine::INVALID_AUDIO_ID);
    // This resolver would turn the empty name into "/res/", so the engine has to refuse the name
    // itself and cannot rely on an empty resolved path.
    EXPECT_EQ(f.audio.play2d(""), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(f.backend->plays().size(), 1u);

    // A backend that turns a sound down must also lead to the invalid id, not to an id with no
    // track behind it.
    struct Silent : RecordingAudioBackend {
        bool play(int, const std::string&, bool, float) override { return false; }
    };
    AudioEngine silent(std::make_unique<Silent>());
    EXPECT_EQ(silent.play2d("a.wav"), AudioEngine::INVALID_AUDIO_ID);
}

} // namespace
