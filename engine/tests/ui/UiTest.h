#pragma once

#include <gtest/gtest.h>

#include "eng/scene/Scene.h"
#include "eng/storage/FileUtils.h"
#include "eng/testing/Harness.h"

namespace ui_test {

// A running empty scene on the harness, finding the shipped pictures and
// fonts the way the game does.
struct UiTest : ::testing::Test {
    UiTest() {
        h.files().setSearchPaths({"img", "fonts"});
        scene = eng::Scene::create();
        h.runScene(scene);
    }
    eng::testing::Harness h;
    eng::Scene* scene = nullptr;
};

} // namespace ui_test
