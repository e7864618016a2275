# Rigid-body physics for physics scenes, on the Chipmunk library (its headers
# are included only here).
find_path(ENG_CHIPMUNK_INCLUDE chipmunk/chipmunk.h REQUIRED)
find_library(ENG_CHIPMUNK_LIBRARY chipmunk REQUIRED)

zv_library(eng_physics
    SOURCES
        src/physics/PhysicsBody.cpp
        src/physics/PhysicsJoint.cpp
        src/physics/PhysicsShape.cpp
        src/physics/PhysicsWorld.cpp
    DEPS eng_core
    PRIVATE_DEPS ${ENG_CHIPMUNK_LIBRARY} m
    INCLUDES ${ENG_INCLUDE})
target_include_directories(eng_physics SYSTEM PRIVATE ${ENG_CHIPMUNK_INCLUDE})

zv_test(eng_physics_tests
    SOURCES
        tests/physics/PegWheelTest.cpp
        tests/physics/PhysicsBannerTest.cpp
        tests/physics/PhysicsBodyTest.cpp
        tests/physics/PhysicsWorldTest.cpp
        tests/physics/WheelTest.cpp
    DEPS eng_physics eng_testing)

zv_benchmark(eng_physics_bench
    SOURCES tests/physics/bench/PhysicsBench.cpp
    DEPS eng_physics)
