/*
 * Installs the desktop services into a bare engine and checks what the game would notice: where
 * resources are looked for, who answers on the bridge, and whether ending the application reaches
 * the director. Each test starts from file utilities with a made-up resource root and a private
 * data folder, then calls the installer itself. Answers are collected by running a few short
 * frames by hand.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "desktop/HostServices.h"
#include "desktop/javaside/DesktopJavaSide.h"
#include "eng/app/Engine.h"
#include "eng/base/Log.h"
#include "eng/bridge/Bridge.h"
#include "eng/device/Device.h"
#include "eng/scene/Scene.h"
#include "eng/storage/FileUtils.h"

namespace {

namespace fs = std::filesystem;

class HostServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders;
        // leftovers from an earlier run with the same id are removed next.
        m_dir = fs::temp_directory_path() / ("zv_host_" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "res");
        // Goes in before any test calls the installer. The root that does not exist makes it
        // visible whether the installer replaced it, and the data folder keeps the device id out
        // of the user's own files.
        m_engine.context().install<eng::FileUtils>(
            std::make_unique<eng::FileUtils>("/nonexistent/", (m_dir / "data").string() + "/"));
        m_engine.director().runWithScene(eng::Scene::create());
    }
    void TearDown() override {
        // With an error_code the clean-up does not throw on a file system error.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    void frames(int n) {
        // Each frame is 10,000 us, so three frames are 0.03 s of game time.
        for (int i = 0; i < n; ++i) m_engine.frame(10'000);
    }

    eng::Engine m_engine;
    fs::path m_dir;
};

TEST_F(HostServicesTest, TheGameTalksToTheDesktopJavaSideThroughTheBridge) {
    desktop::installHostServices(m_engine, (m_dir / "res").string() + "/");
    EXPECT_EQ(m_engine.context().get<eng::FileUtils>().getResourceRoot(), (m_dir / "res").string() + "/");

    auto& bridge = m_engine.context().get<eng::Bridge>();
    ASSERT_NE(dynamic_cast<desktop::DesktopJavaSide*>(bridge.getJavaSide()), nullptr);
    eng::ValueMap answer;
    bridge.addHandler("test", "getUID", nullptr,
                      [&](eng::Ref*, const eng::Value& v) { answer = v.asValueMap(); });
    bridge.send("getUID");
    frames(3);
    // Stops the test here if no answer came, before the lookups below index into the map.
    ASSERT_EQ(answer.count("UID"), 1u);
    EXPECT_FALSE(answer["UID"].asString().empty());
    // The id is kept in the session's writable folder.
    EXPECT_TRUE(fs::exists(m_dir / "data" / desktop::DesktopJavaSide::kDeviceIdFile));
}

TEST_F(HostServicesTest, EndingTheApplicationStopsTheFrameLoop) {
    desktop::installHostServices(m_engine, (m_dir / "res").string() + "/");
    frames(1);
    EXPECT_FALSE(m_engine.director().hasEnded());
    m_engine.context().get<eng::Device>().endApplication();
    EXPECT_TRUE(m_engine.director().hasEnded());
}

TEST_F(HostServicesTest, NoResourcesFolderIsLoggedAndLeavesTheRootAlone) {
    // Has to exist before the installer runs, or the message would not be captured.
    eng::LogCapture logs;
    desktop::installHostServices(m_engine, "");
    EXPECT_TRUE(logs.contains("no resources folder"));
    // An empty root must not overwrite the one from SetUp, and the Java side is still installed.
    EXPECT_EQ(m_engine.context().get<eng::FileUtils>().getResourceRoot(), "/nonexistent/");
    EXPECT_NE(dynamic_cast<desktop::DesktopJavaSide*>(m_engine.context().get<eng::Bridge>().getJavaSide()),
              nullptr);
}

} // namespace
