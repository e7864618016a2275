#pragma once

#include <gtest/gtest.h>

#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"
#include "eng/storage/FileUtils.h"
#include "eng/testing/Harness.h"

// A running screen on the shipped resources, with the search paths the game
// sets at launch.
class EscenaDePrueba : public ::testing::Test {
protected:
    EscenaDePrueba() {
        h.files().setSearchPaths({"img", "img/avatar_letras", "fonts"});
        escena = eng::Scene::create();
        capa = eng::Layer::create();
        escena->addChild(capa);
        h.runScene(escena);
        h.frame();
    }

    eng::testing::Harness h;
    eng::Scene* escena = nullptr;
    eng::Layer* capa = nullptr;
};
