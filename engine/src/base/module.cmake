zv_library(eng_base
    SOURCES
        src/base/Context.cpp
        src/base/Log.cpp
        src/base/MainQueue.cpp
        src/base/Ref.cpp
        src/base/Seams.cpp
    INCLUDES ${ENG_INCLUDE})

zv_test(eng_base_tests
    SOURCES
        tests/base/RefTest.cpp
        tests/base/ContextTest.cpp
    DEPS eng_base)
