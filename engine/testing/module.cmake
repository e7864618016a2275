# The headless harness: a fresh engine per test on a manual clock, and the
# doubles it installs in place of the outside world (the server, the Java side,
# the sound card, the device). Only tests and benchmarks link it.
zv_library(eng_testing
    SOURCES
        testing/src/FakeHttpTransport.cpp
        testing/src/FakeJavaSide.cpp
        testing/src/Fakes.cpp
        testing/src/Harness.cpp
        testing/src/RealHttp.cpp
        testing/src/RecordingAudioBackend.cpp
        testing/src/RecordingDevice.cpp
    DEPS eng_core eng_storage eng_net eng_bridge eng_audio eng_device eng_physics GTest::gtest
    INCLUDES ${CMAKE_CURRENT_SOURCE_DIR}/testing/include)
