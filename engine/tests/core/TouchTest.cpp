/*
 * Checks who hears a touch, in which order, and what happens when listeners or nodes change while
 * it is being delivered. The box helper builds nodes whose listeners write their names into heard
 * when touched and into ended when a touch they took is over. Tests place overlapping boxes, send
 * taps or drags through the harness and compare those lists. Key and custom events, which share
 * the dispatcher, are covered at the end.
 */
#include <gtest/gtest.h>

#include "eng/input/EventDispatcher.h"
#include "eng/input/Touch.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"
#include "eng/testing/Harness.h"

using eng::testing::Harness;

namespace {

// A screen with boxes that record which ones heard a touch.
struct TouchFixture : ::testing::Test {
    TouchFixture() {
        scene = eng::Scene::create();
        h.runScene(scene);
    }
    // takes is what onTouchBegan returns: with false the box is still listed in heard, but the
    // touch goes on to the next listener and no end follows. swallow matters only for a box that
    // takes the touch. The rectangle is in the parent's coordinates.
    eng::Node* box(eng::Node* parent, const std::string& name, eng::Rect r, int z = 0, bool swallow = true,
                   bool takes = true) {
        auto* n = eng::Node::create();
        n->setName(name);
        n->setContentSize(r.size);
        n->setPosition(r.origin);
        parent->addChild(n, z);
        auto* l = eng::EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // takes is copied since it is a parameter and gone when the touch arrives. The node comes
        // from the event, as the one the dispatcher is asking now.
        l->onTouchBegan = [this, takes](eng::Touch* t, eng::Event* e) {
            eng::Node* target = e->getCurrentTarget();
            if (!target->hitTest(t->getLocation())) return false;
            heard.push_back(target->getName());
            return takes;
        };
        l->onTouchEnded = [this](eng::Touch*, eng::Event* e) {
            ended.push_back(e->getCurrentTarget()->getName());
        };
        h.engine().eventDispatcher().addEventListenerWithSceneGraphPriority(l, n);
        return n;
    }
    Harness h;
    eng::Scene* scene;
    std::vector<std::string> heard, ended;
};

// All four cover the same place. The highest z is asked first, takes the touch and swallows it, so
// the others do not hear it at all.
TEST_F(TouchFixture, FrontMostTakerSwallowsInDrawOrder) {
    box(scene, "low", {0, 0, 100, 100}, 0);
    box(scene, "later", {0, 0, 100, 100}, 0);
    box(scene, "dialog", {0, 0, 100, 100}, 100);
    box(scene, "under", {0, 0, 100, 100}, -1);
    h.tapAt({50, 50});
    EXPECT_EQ(heard, (std::vector<std::string>{"dialog"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"dialog"}));
}

// No box takes the touch, so it visits all four and heard shows the whole order, the reverse of
// drawing. At equal z the box added later is in front, so sibling-after comes before the parent
// and its children.
TEST_F(TouchFixture, OrderIsChildrenAboveTheParentThenTheParentThenChildrenBelow) {
    auto* parent = box(scene, "parent", {0, 0, 200, 200}, 0, false, false);
    box(parent, "above", {0, 0, 200, 200}, 1, false, false);
    box(parent, "below", {0, 0, 200, 200}, -1, false, false);
    box(scene, "sibling-after", {0, 0, 200, 200}, 0, false, false);
    h.tapAt({10, 10});
    EXPECT_EQ(heard, (std::vector<std::string>{"sibling-after", "above", "parent", "below"}));
}

// The later box b is in front. It takes the touch without swallowing, so a can take it too, and
// both are told when it ends.
TEST_F(TouchFixture, ATakerThatDoesNotSwallowLetsLowerListenersTakeToo) {
    box(scene, "a", {0, 0, 100, 100}, 0, true);
    box(scene, "b", {0, 0, 100, 100}, 0, false);
    h.tapAt({50, 50});
    EXPECT_EQ(heard, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"b", "a"}));
}

// The list covers y 100 to 200. row-out lies at 220 to 270, so the tap at 245 is inside its own
// box but outside the list and must miss. row-in lies at 100 to 150 and is hit at 125.
TEST_F(TouchFixture, ClippingAncestorHidesChildrenOutsideIt) {
    auto* list = eng::Node::create();
    list->setContentSize({480, 100});
    list->setPosition({0, 100});
    list->setClippingToBounds(true);
    scene->addChild(list);
    box(list, "row-in", {0, 0, 480, 50});
    box(list, "row-out", {0, 120, 480, 50}); // scrolled above the list's box
    h.tapAt({240, 245});
    EXPECT_TRUE(heard.empty());
    h.tapAt({240, 125});
    EXPECT_EQ(heard, (std::vector<std::string>{"row-in"}));
}

TEST_F(TouchFixture, ListenerAddedDuringDispatchWaitsForTheNextTouch) {
    auto* a = box(scene, "a", {0, 0, 100, 100}, 0, false, false);
    (void)a;
    auto* late = eng::Node::create();
    late->setContentSize({100, 100});
    late->setName("late");
    scene->addChild(late, 10);
    auto* hook = eng::EventListenerTouchOneByOne::create();
    hook->onTouchBegan = [&](eng::Touch*, eng::Event*) {
        // Keeps the hook from adding another listener on each touch.
        if (h.engine().eventDispatcher().listenersForNode(late).empty()) {
            auto* l = eng::EventListenerTouchOneByOne::create();
            l->onTouchBegan = [&](eng::Touch*, eng::Event*) {
                heard.push_back("late");
                return false;
            };
            h.engine().eventDispatcher().addEventListenerWithSceneGraphPriority(l, late);
        }
        return false;
    };
    // A fixed priority below zero runs before the scene graph listeners, so the new listener is
    // added before any node is asked. Its node is in front of a, yet only the second tap may reach
    // it.
    h.engine().eventDispatcher().addEventListenerWithFixedPriority(hook, -1);
    h.tapAt({5, 5});
    EXPECT_EQ(heard, (std::vector<std::string>{"a"}));
    heard.clear();
    h.tapAt({5, 5});
    EXPECT_EQ(heard, (std::vector<std::string>{"late", "a"}));
}

// The button's callback removes the panel above it and still returns true. Cleanup takes the
// listener away, so the taken touch brings no end, and the second tap finds nothing.
TEST_F(TouchFixture, RemovingANodeInsideItsOwnTouchIsSafeAndSilencesItsSubtree) {
    auto* panel = eng::Node::create();
    scene->addChild(panel, 100);
    auto* button = eng::Node::create();
    button->setContentSize({100, 100});
    panel->addChild(button);
    auto* l = eng::EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](eng::Touch*, eng::Event*) {
        heard.push_back("button");
        panel->removeFromParent();
        return true;
    };
    l->onTouchEnded = [&](eng::Touch*, eng::Event*) { ended.push_back("button"); };
    h.engine().eventDispatcher().addEventListenerWithSceneGraphPriority(l, button);
    // Made before the tap, since the raw pointer may not be used once the panel is removed.
    eng::WeakRef<eng::Node> weak(button);
    h.tapAt({50, 50});
    EXPECT_EQ(heard, (std::vector<std::string>{"button"}));
    EXPECT_TRUE(ended.empty()); // its listener went with the cleanup
    EXPECT_TRUE(weak.expired());
    h.tapAt({50, 50});
    EXPECT_EQ(heard.size(), 1u);
}

// The flag extends the removal to the child. Neither box takes touches, so a listener left on
// either one would show up in heard.
TEST_F(TouchFixture, RemoveListenersForTargetCanIncludeDescendants) {
    auto* panel = box(scene, "panel", {0, 0, 100, 100}, 0, false, false);
    box(panel, "child", {0, 0, 100, 100}, 0, false, false);
    h.engine().eventDispatcher().removeEventListenersForTarget(panel, true);
    h.tapAt({50, 50});
    EXPECT_TRUE(heard.empty());
}

TEST_F(TouchFixture, MovesAndEndsGoOnlyToTakersAndCancelReachesThem) {
    std::vector<eng::Vec2> moves;
    int cancelled = 0;
    auto* n = box(scene, "wheel", {0, 0, 480, 800});
    auto listeners = h.engine().eventDispatcher().listenersForNode(n);
    // The cast holds because box gives its node exactly one listener, of this type. Callbacks can
    // still be set after it has been added.
    auto* l = static_cast<eng::EventListenerTouchOneByOne*>(listeners.at(0));
    l->onTouchMoved = [&](eng::Touch* t, eng::Event*) { moves.push_back(t->getLocation()); };
    l->onTouchCancelled = [&](eng::Touch*, eng::Event*) { ++cancelled; };
    // Four steps give four moves, and the last must land on the end point itself. The drag ends
    // normally, so the later count of one cancel comes from the separate touch below.
    h.drag({10, 10}, {110, 10}, 4, 3);
    ASSERT_EQ(moves.size(), 4u);
    EXPECT_EQ(moves.back(), eng::Vec2(110, 10));
    h.touchDown({20, 20}, 1);
    h.touchCancel({20, 20}, 1);
    EXPECT_EQ(cancelled, 1);
}

// Keys are not swallowed: both listeners hear the release, the node added later first, hence 1
// before 0. The number behind Back is pinned as well.
TEST_F(TouchFixture, KeyListenersAllHearTheBackKey) {
    std::vector<int> released;
    for (int i = 0; i < 2; ++i) {
        auto* n = eng::Node::create();
        scene->addChild(n);
        auto* k = eng::EventListenerKeyboard::create();
        // The index is copied because the loop variable changes, while the list is shared by
        // reference.
        k->onKeyReleased = [&released, i](eng::KeyCode code, eng::Event*) {
            if (code == eng::KeyCode::Back) released.push_back(i);
        };
        h.engine().eventDispatcher().addEventListenerWithSceneGraphPriority(k, n);
    }
    h.pressBack();
    EXPECT_EQ(released, (std::vector<int>{1, 0}));
    EXPECT_EQ(static_cast<int>(eng::KeyCode::Back), 6);
}

TEST_F(TouchFixture, CustomEventsReachListenersByNameUntilRemoved) {
    int heardCount = 0;
    auto& d = h.engine().eventDispatcher();
    d.addCustomEventListener(
        eng::EventListenerCustom::create("partida_real_aleatoria", [&](eng::EventCustom* e) {
            // The payload travels as an untyped pointer, so sender and listener have to agree that
            // it is an int, and it must stay alive during the dispatch.
            heardCount += *static_cast<int*>(e->getUserData());
        }));
    int payload = 2;
    d.dispatchCustomEvent("partida_real_aleatoria", &payload);
    d.dispatchCustomEvent("otro", &payload);
    d.removeCustomEventListeners("partida_real_aleatoria");
    d.dispatchCustomEvent("partida_real_aleatoria", &payload);
    // One of the three dispatches counts: the second has another name, and the third comes after
    // the removal.
    EXPECT_EQ(heardCount, 2);
}

// The template is not added itself; each node gets its own clone. The shared callbacks tell the
// nodes apart by the event's current target, so the tap at x 250 reports right, which spans 200 to
// 300, and the one at 50 reports left.
TEST_F(TouchFixture, ClonedListenerCarriesTheSameCallbacksToAnotherNode) {
    auto* templ = eng::EventListenerTouchOneByOne::create();
    templ->setSwallowTouches(true);
    templ->onTouchBegan = [&](eng::Touch* t, eng::Event* e) {
        if (!e->getCurrentTarget()->hitTest(t->getLocation())) return false;
        heard.push_back(e->getCurrentTarget()->getName());
        return true;
    };
    for (const char* name : {"left", "right"}) {
        auto* n = eng::Node::create();
        n->setName(name);
        n->setContentSize({100, 100});
        n->setPosition({name[0] == 'l' ? 0.f : 200.f, 0.f});
        scene->addChild(n);
        h.engine().eventDispatcher().addEventListenerWithSceneGraphPriority(templ->clone(), n);
    }
    h.tapAt({250, 50});
    h.tapAt({50, 50});
    EXPECT_EQ(heard, (std::vector<std::string>{"right", "left"}));
}

} // namespace
