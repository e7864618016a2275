# Particle effects. The simulation needs no renderer; eng_render draws it.
zv_library(eng_fx
    SOURCES
        src/fx/ParticleSystem.cpp
        src/fx/ParticleSystemFile.cpp
    DEPS eng_core eng_storage eng_media
    INCLUDES ${ENG_INCLUDE})

zv_test(eng_fx_tests
    SOURCES
        tests/fx/ParticleSystemTest.cpp
    DEPS eng_fx)
