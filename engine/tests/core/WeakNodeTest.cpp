/*
 * Checks that a weak handle reads a scene node without adding a reference, and turns null once
 * that node is destroyed. The tests share a pattern: build nodes under a Harness, drain the
 * autorelease pool so the remaining references are known, then drop the last owner and look at the
 * handle again. Handles are also copied, pointed at other nodes, reset through their untyped base
 * and compared with raw pointers. The last test expects the process to die with a log line when a
 * dead node is reached through `->`.
 */
#include <gtest/gtest.h>

#include <vector>

#include "eng/scene/Layer.h"
#include "eng/scene/WeakNode.h"
#include "eng/testing/Harness.h"

using eng::testing::Harness;

namespace {

TEST(WeakNode, ReadsTheNodeWhileItLivesWithoutKeepingIt) {
    Harness h;
    eng::RefPtr<eng::Node> parent = eng::Node::create();
    eng::Layer* child = eng::Layer::create();
    parent->addChild(child);
    // The pool still holds a reference from create(); without this drain the child would outlive
    // its removal below and the null checks would fail.
    eng::AutoreleasePool::instance().drain();
    const auto refs = child->getReferenceCount();

    eng::WeakNode<eng::Layer> handle = child;
    eng::WeakNode<eng::Layer> copy = handle;
    EXPECT_EQ(child->getReferenceCount(), refs);
    EXPECT_EQ(handle.get(), child);
    EXPECT_EQ(copy.node(), static_cast<eng::Node*>(child));
    eng::Layer* plain = handle;
    EXPECT_EQ(plain, child);
    EXPECT_TRUE(handle);

    // The parent held the only reference: taking the child out frees it.
    child->removeFromParent();
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_EQ(copy.node(), nullptr);
    EXPECT_FALSE(handle);
}

TEST(WeakNode, ANodeStillHeldElsewhereStaysReadable) {
    Harness h;
    eng::RefPtr<eng::Node> parent = eng::Node::create();
    eng::RefPtr<eng::Node> kept = eng::Node::create();
    parent->addChild(kept.get());
    eng::AutoreleasePool::instance().drain();
    eng::WeakNode<eng::Node> handle = kept.get();
    kept->removeFromParent();
    EXPECT_EQ(handle.get(), kept.get());
    // This drops the last reference, since the parent let go one step earlier, so the handle
    // changes here and not at removeFromParent().
    kept.reset();
    EXPECT_EQ(handle.get(), nullptr);
}

TEST(WeakNode, SetAgainOrLetGoOfThroughItsUntypedPart) {
    Harness h;
    eng::RefPtr<eng::Node> a = eng::Node::create();
    eng::RefPtr<eng::Node> b = eng::Node::create();
    eng::AutoreleasePool::instance().drain();
    eng::WeakNode<eng::Node> first = a.get();
    eng::WeakNode<eng::Node> second = a.get();
    second = b.get();
    EXPECT_EQ(second.get(), b.get());

    std::vector<eng::WeakNodeBase*> group{&first, &second};
    for (eng::WeakNodeBase* each : group) each->reset();
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_EQ(second.get(), nullptr);
    // Letting go touches the nodes themselves in no way.
    EXPECT_EQ(a->getReferenceCount(), 1u);
    EXPECT_EQ(b->getReferenceCount(), 1u);

    first = nullptr;
    EXPECT_EQ(first.get(), nullptr);
}

TEST(WeakNode, ATouchedNodeMatchesOnlyTheLiveHandle) {
    Harness h;
    eng::RefPtr<eng::Node> parent = eng::Node::create();
    eng::Layer* button = eng::Layer::create();
    parent->addChild(button);
    eng::AutoreleasePool::instance().drain();
    eng::WeakNode<eng::Layer> handle = button;
    const eng::Node* touched = button;
    EXPECT_TRUE(touched == handle);
    // After this `touched` is a stale address: it may be compared, but not dereferenced.
    parent->removeAllChildren();
    // Whatever the address of a node touched later, the gone button's handle
    // is null and matches nothing but null.
    EXPECT_FALSE(touched == handle);
    EXPECT_TRUE(handle == nullptr);
}

TEST(WeakNodeDeathTest, ReachingAGoneNodeStopsWithALogLine) {
    // Declared outside the block so that it outlives both the harness and the node.
    eng::WeakNode<eng::Node> handle;
    {
        Harness h;
        eng::RefPtr<eng::Node> gone = eng::Node::create();
        eng::AutoreleasePool::instance().drain();
        handle = gone.get();
        EXPECT_EQ(handle->getName(), "");
    }
    EXPECT_DEATH((void)handle->getName(), "node handle: the node is gone");
}

} // namespace
