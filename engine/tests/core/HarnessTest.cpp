#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "eng/input/EventDispatcher.h"
#include "eng/input/Touch.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"
#include "eng/testing/Harness.h"

using eng::testing::Harness;

namespace {

struct Screen {
    explicit Screen(Harness& h) {
        scene = eng::Scene::create();
        dialog = eng::Layer::create();
        dialog->setName("dialog");
        scene->addChild(dialog);
        ok = button(h, dialog, "ok", {190, 300}, 0);
        h.runScene(scene);
    }
    eng::Node* button(Harness& h, eng::Node* parent, const std::string& name, eng::Vec2 at, int z) {
        auto* n = eng::Node::create();
        n->setName(name);
        n->setContentSize({100, 50});
        n->setPosition(at);
        parent->addChild(n, z);
        auto* l = eng::EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this, n](eng::Touch* t, eng::Event*) {
            if (!n->hitTest(t->getLocation())) return false;
            taps.push_back(n->getName());
            return true;
        };
        h.engine().eventDispatcher().addEventListenerWithSceneGraphPriority(l, n);
        return n;
    }
    eng::Scene* scene;
    eng::Layer* dialog;
    eng::Node* ok;
    std::vector<std::string> taps;
};

TEST(Harness, TapGoesThroughTheDispatcherToTheNamedNode) {
    Harness h;
    Screen s(h);
    EXPECT_TRUE(h.tap("dialog/ok"));
    EXPECT_EQ(s.taps, (std::vector<std::string>{"ok"}));
    EXPECT_EQ(h.find("ok"), s.ok);
    EXPECT_EQ(h.find("missing/ok"), nullptr);
}

TEST(Harness, TapFailsNamingTheNodeThatWouldTakeIt) {
    Harness h;
    Screen s(h);
    s.button(h, s.scene, "cover", {200, 310}, 100);
    auto result = h.tap(s.ok);
    ASSERT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("\"cover\""), std::string::npos) << result.message();
    EXPECT_TRUE(s.taps.empty());
}

TEST(Harness, TapRefusesNodesOffScreenOrMissing) {
    Harness h;
    Screen s(h);
    s.ok->setPositionY(-300);
    EXPECT_FALSE(h.tap(s.ok));
    EXPECT_FALSE(h.tap("nothing"));
    EXPECT_FALSE(h.tapText("aceptar"));
}

TEST(Harness, AdvanceUntilIsBounded) {
    Harness h;
    Screen s(h);
    int frames = 0;
    s.scene->schedule([&](float) { ++frames; }, 0.f, "count");
    EXPECT_TRUE(h.advanceUntil([&] { return frames >= 5; }, 1.0));
    auto result = h.advanceUntil([] { return false; }, 0.05, "never");
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("never"), std::string::npos);
    EXPECT_DOUBLE_EQ(h.elapsedSeconds(), 0.11);
}

TEST(Harness, DiagnosticsShowTheTreeTheTrafficAndTheLog) {
    Harness h;
    Screen s(h);
    h.addDiagnostic("pending http", [] { return std::string("POST peticion.php"); });
    eng::log("enviamos al servidor %s", "{}");
    const std::string d = h.diagnostics();
    EXPECT_NE(d.find("\"ok\""), std::string::npos);
    EXPECT_NE(d.find("listeners=1"), std::string::npos);
    EXPECT_NE(d.find("POST peticion.php"), std::string::npos);
    EXPECT_NE(d.find("enviamos al servidor {}"), std::string::npos);
}

TEST(Harness, SeamsAreScriptedAndFresh) {
    {
        Harness h;
        h.random().push(42);
        EXPECT_EQ(eng::random::next(), 42);
        h.random().seed(5);
        const int a = eng::random::next();
        h.random().seed(5);
        EXPECT_EQ(eng::random::next(), a);
        h.clock().advance(6);
        EXPECT_EQ(eng::wallClock::now(), 1'800'000'006);
    }
    Harness fresh;
    EXPECT_EQ(eng::wallClock::now(), 1'800'000'000);
    EXPECT_NE(eng::random::next(), 42);
}

} // namespace
