find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)

zv_library(eng_audio
    SOURCES
        src/audio/AudioEngine.cpp
        src/audio/SdlAudioBackend.cpp
    DEPS eng_base
    PRIVATE_DEPS eng_storage PkgConfig::SDL2_MIXER
    INCLUDES ${ENG_INCLUDE})

zv_test(eng_audio_tests
    SOURCES
        tests/audio/AudioEngineTest.cpp
        tests/audio/SdlAudioTest.cpp
    DEPS eng_audio eng_testing)
