// The physics library may announce itself when a process makes its first
// world; the program's standard output must not carry it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "eng/app/Engine.h"
#include "eng/physics/PhysicsWorld.h"
#include "eng/physics/PhysicsWorldFactory.h"
#include "eng/scene/Scene.h"

namespace {

constexpr const char* kChildRole = "ZV_PHYSICS_FIRST_WORLD";

// Run again as a fresh process, in which the world below is the first one;
// what that run prints is read back here.
std::string outputOfAFreshRun(int& status) {
    int out[2];
    if (::pipe(out) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::setenv(kChildRole, "1", 1);
        ::execl("/proc/self/exe", "physics_tests", "--gtest_filter=PhysicsBanner.*",
                static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(out[1]);
    std::string said;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(out[0], buffer, sizeof buffer)) > 0) said.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    ::waitpid(pid, &status, 0);
    return said;
}

TEST(PhysicsBanner, TheFirstWorldOfAProcessPrintsNothing) {
    if (std::getenv(kChildRole)) {
        eng::Engine engine;
        eng::physics::install(engine.context());
        eng::Scene* scene = eng::Scene::createWithPhysics();
        ASSERT_NE(eng::physics::PhysicsWorld::of(scene), nullptr);
        return;
    }
    int status = -1;
    const std::string said = outputOfAFreshRun(status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
    EXPECT_NE(said.find("PASSED"), std::string::npos) << said;
    EXPECT_EQ(said.find("Chipmunk"), std::string::npos) << said;
}

} // namespace
