/*
 * Drives the director through scene replacement, a fade, pausing of the main loop and teardown.
 * Tests build small scenes with makeScene, hand them to the director and step the harness in 10 ms
 * frames, since a replacement is requested first and takes effect with a frame. Raw pointers serve
 * to compare scenes, and weak references tell whether an old scene has really been freed.
 */
#include <gtest/gtest.h>

#include "eng/action/CompositeActions.h"
#include "eng/action/InstantActions.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/Touch.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"
#include "eng/scene/TransitionFade.h"
#include "eng/testing/Harness.h"

using eng::testing::Harness;

namespace {

// A scene whose layer counts its life.
struct Probe {
    eng::Scene* scene = nullptr;
    eng::Layer* layer = nullptr;
    int ticks = 0;
    int taps = 0;
    // Outlives the scene without holding it. Once this has expired, the raw pointers above dangle
    // and may not be followed.
    eng::WeakRef<eng::Scene> weak;
};

// The scene is returned without an owner, so a caller has to hand it to the director or hold it
// before frames run. The layer's name lets a test look it up with find.
Probe makeScene(Harness& h, const std::string& name) {
    Probe p;
    p.scene = eng::Scene::create();
    p.layer = eng::Layer::create();
    p.layer->setName(name);
    p.layer->setTag(-5555);
    p.scene->addChild(p.layer);
    p.weak = p.scene;
    (void)h;
    return p;
}

TEST(Director, ReplacementAskedForInATouchTakesEffectAtTheEndOfTheFrame) {
    Harness h;
    Probe a = makeScene(h, "a");
    Probe b = makeScene(h, "b");
    // Scene b reaches the director only when the tap comes, after frames have already run, so the
    // test has to hold it until then.
    eng::RefPtr<eng::Scene> keepB(b.scene);
    h.runScene(a.scene);
    // Gives the old scene a live timer; the scheduler count of 0 at the end shows that it went
    // away with the scene.
    a.layer->schedule([&](float) { ++a.ticks; }, 0.01f, "tick");
    bool aliveAfterReplace = false;
    auto* l = eng::EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](eng::Touch*, eng::Event*) {
        h.director().replaceScene(b.scene);
        // Code keeps running after the call: the old screen must still be there.
        aliveAfterReplace = h.director().getRunningScene() == a.scene && a.layer->isRunning();
        return true;
    };
    h.engine().eventDispatcher().addEventListenerWithSceneGraphPriority(l, a.layer);
    h.advanceFrames(2);
    h.tapAt({10, 10});
    EXPECT_TRUE(aliveAfterReplace);
    EXPECT_EQ(h.director().getRunningScene(), b.scene);
    EXPECT_TRUE(a.weak.expired());
    EXPECT_EQ(h.engine().scheduler().count(), 0u);
}

// Both requests come before the frame. The second displaces the first, and b, which nothing else
// holds, must be freed without having run.
TEST(Director, LastReplacementOfAFrameWins) {
    Harness h;
    Probe a = makeScene(h, "a"), b = makeScene(h, "b"), c = makeScene(h, "c");
    h.runScene(a.scene);
    h.director().replaceScene(b.scene);
    h.director().replaceScene(c.scene);
    h.frame();
    EXPECT_EQ(h.director().getRunningScene(), c.scene);
    EXPECT_TRUE(b.weak.expired());
    EXPECT_TRUE(h.find("c"));
}

// The call would be due at 0.5 s, but the scene is replaced in the first frame. Running for a full
// second passes the due time, so a surviving action would set the flag.
TEST(Director, OldSceneActionsDieWithIt) {
    Harness h;
    Probe a = makeScene(h, "a"), b = makeScene(h, "b");
    h.runScene(a.scene);
    bool late = false;
    a.layer->runAction(
        eng::Sequence::create(eng::DelayTime::create(0.5f), eng::CallFunc::create([&] { late = true; })));
    h.director().replaceScene(b.scene);
    h.advance(1.0);
    EXPECT_FALSE(late);
    EXPECT_EQ(h.engine().actionManager().getNumberOfRunningActions(), 0u);
}

// The midpoint of a 0.5 s fade is 0.25 s. After one frame and 0.2 s the time is 0.21 s and the old
// scene lives; another 0.1 s makes 0.31 s, and it must be gone with the new layer running. A tap
// in this second half is not delivered, while the same tap after the end is.
TEST(Director, FadeRunsTheOldSceneToTheMidpointIgnoresTouchesAndEndsOnTheNewScene) {
    Harness h;
    Probe a = makeScene(h, "a"), b = makeScene(h, "b");
    h.runScene(a.scene);
    int taps = 0;
    auto* l = eng::EventListenerTouchOneByOne::create();
    // Counts the touch and takes it in one expression, as the incremented count is above zero.
    l->onTouchBegan = [&](eng::Touch*, eng::Event*) { return ++taps > 0; };
    h.engine().eventDispatcher().addEventListenerWithSceneGraphPriority(l, b.layer);
    h.director().replaceScene(eng::TransitionFade::create(0.5f, b.scene));
    h.frame();
    EXPECT_TRUE(h.director().isInTransition());
    h.advance(0.2);
    EXPECT_FALSE(a.weak.expired()); // still fading out
    h.advance(0.1);
    EXPECT_TRUE(a.weak.expired());
    EXPECT_TRUE(b.layer->isRunning());
    h.tapAt({10, 10});
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(
        h.advanceUntil([&] { return h.director().getRunningScene() == b.scene; }, 0.3, "end of fade"));
    EXPECT_FALSE(h.director().isInTransition());
    h.tapAt({10, 10});
    EXPECT_EQ(taps, 1);
    // The new scene has to end up as a root of its own, not as a child of the transition.
    EXPECT_EQ(b.scene->getParent(), nullptr);
}

// The window is half the design size, so a pixel covers two units. Window y runs down from the top
// and design y up from the bottom: pixel (120, 100) gives x = 240 and y = 800 - 200 = 600.
TEST(Director, ExactFitKeepsTheDesignSpaceAndMapsWindowPixels) {
    Harness h;
    auto& d = h.director();
    d.setFrameSize({240, 400});
    EXPECT_EQ(d.getVisibleSize(), eng::Size(480, 800));
    EXPECT_EQ(d.getVisibleOrigin(), eng::Vec2(0, 0));
    EXPECT_EQ(d.convertFrameToDesign({0, 0}), eng::Vec2(0, 800));
    EXPECT_EQ(d.convertFrameToDesign({120, 100}), eng::Vec2(240, 600));
}

// Five frames pass while stopped and five after the start; the total of 5 shows that only the
// latter reach the timer.
TEST(Director, StoppedAnimationRunsNothingUntilStarted) {
    Harness h;
    Probe a = makeScene(h, "a");
    h.runScene(a.scene);
    int ticks = 0;
    a.layer->schedule([&](float) { ++ticks; }, 0.01f, "tick");
    h.director().stopAnimation();
    h.advanceFrames(5);
    EXPECT_EQ(ticks, 0);
    h.director().startAnimation();
    h.advanceFrames(5);
    EXPECT_EQ(ticks, 5);
}

TEST(Director, EngineTeardownReleasesEverySceneObject) {
    // Lives outside the block so that it can be asked after the harness is destroyed. The action
    // repeats for ever and cannot end by itself, so its node is freed only if the teardown lets go
    // of it.
    eng::WeakRef<eng::Node> weak;
    {
        Harness h;
        Probe a = makeScene(h, "a");
        h.runScene(a.scene);
        a.layer->runAction(eng::RepeatForever::create(eng::DelayTime::create(1.f)));
        weak = a.layer;
        h.frame();
    }
    EXPECT_TRUE(weak.expired());
}

} // namespace
