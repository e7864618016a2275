/*
 * Implements the scene tree: children and their order, transforms, running state, and the link
 * from a node to its actions, schedules and components. A parent holds one reference to each
 * child, and the child points back without owning. Entering and exiting spread down the tree,
 * while cleanup is separate and drops actions, schedules and listeners. Callbacks may change the
 * tree, so those walks use retained copies of the child list. Engine services are looked up at
 * each call, and a node can exist without an engine.
 */
#include "eng/scene/Node.h"

#include <algorithm>
#include <numbers>

#include "eng/action/Action.h"
#include "eng/action/ActionManager.h"
#include "eng/action/Scheduler.h"
#include "eng/app/Engine.h"
#include "eng/base/Log.h"
#include "eng/scene/Scene.h"

namespace eng {
namespace {
// Shared by all nodes and only ever increased, so siblings can be put in the order they were
// added.
std::uint64_t g_nextArrival = 1;

Engine* engineOrLog(const char* what) {
    Engine* e = Engine::tryCurrent();
    if (!e) log("%s with no engine running", what);
    return e;
}

// The copy holds a reference to each child, so callbacks may remove or release children while the
// caller loops.
std::vector<RefPtr<Node>> snapshot(const std::vector<Node*>& children) {
    return {children.begin(), children.end()};
}
} // namespace

Node::Node() = default;

Node* Node::create() { return createAutoreleased<Node>(); }

bool Node::init() { return true; }

Node::~Node() {
    // Actions, schedules and listeners are filed under this address, so they have to go before it
    // becomes invalid. The engine may already be gone.
    if (Engine* e = Engine::tryCurrent()) {
        e->actionManager().removeAllActionsFromTarget(this);
        e->scheduler().unscheduleAllForTarget(this);
        e->eventDispatcher().removeEventListenersForTarget(this, false);
    }
    for (auto& c : m_components) {
        c->onDetach();
        c->m_owner = nullptr;
    }
    m_components.clear();
    for (Node* child : m_children) {
        // A child that someone else still holds outlives this node, so its parent pointer is
        // cleared before the release.
        child->m_parent = nullptr;
        child->release();
    }
    m_children.clear();
}

// --- hierarchy

void Node::addChild(Node* child) { addChild(child, child ? child->m_localZOrder : 0); }

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        log("addChild: null child");
        return;
    }
    if (child->m_parent || child == this) {
        log("addChild: the node already has a parent");
        return;
    }
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // Set before the insertion, because a running parent calls the child's onEnter at once and
    // that code may look at the tag.
    if (child) child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->setName(name);
    addChild(child, localZOrder);
}

void Node::insertChild(Node* child, int z) {
    child->retain();
    child->m_parent = this;
    child->m_localZOrder = z;
    child->m_orderOfArrival = g_nextArrival++;
    m_children.push_back(child);
    m_childrenDirty = true;
    // Comes last, when the child is fully linked, since onEnter may use its parent or its
    // siblings.
    if (m_running && !child->m_running) child->onEnter();
}

// Sorting is put off until someone needs the order, so adding many children costs one sort. Added
// with z 0, 0 and -1, the children end up as third, first, second.
void Node::sortChildren() const {
    if (!m_childrenDirty) return;
    std::stable_sort(m_children.begin(), m_children.end(), [](const Node* a, const Node* b) {
        if (a->m_localZOrder != b->m_localZOrder) return a->m_localZOrder < b->m_localZOrder;
        // Changing z leaves the arrival number alone, so a node that returns to its former z also
        // returns to its former place among equals.
        return a->m_orderOfArrival < b->m_orderOfArrival;
    });
    m_childrenDirty = false;
}

// The reference is to the live vector: adding, removing or sorting children while looping over it
// would invalidate the loop.
const std::vector<Node*>& Node::getChildren() const {
    sortChildren();
    return m_children;
}

Node* Node::getChildByTag(int tag) const {
    // The search runs in drawing order, so among children with the same tag the one drawn first is
    // found. Grandchildren are not searched.
    for (Node* c : getChildren())
        if (c->m_tag == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
    for (Node* c : getChildren())
        if (c->m_name == name) return c;
    return nullptr;
}

bool Node::isAncestorOf(const Node* other) const {
    // Starts at the parent of `other`, so a node is not its own ancestor, and null gives false.
    for (const Node* p = other ? other->m_parent : nullptr; p; p = p->m_parent)
        if (p == this) return true;
    return false;
}

void Node::removeFromParentAndCleanup(bool cleanupToo) {
    if (m_parent) m_parent->removeChild(this, cleanupToo);
}

void Node::removeChild(Node* child, bool cleanupToo) {
    if (!child || child->m_parent != this) return;
    detachChild(child, cleanupToo, true);
}

void Node::removeChildByTag(int tag, bool cleanupToo) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanupToo);
}

void Node::removeAllChildrenWithCleanup(bool cleanupToo) {
    // An exit or cleanup callback may already have detached a later sibling or moved it elsewhere;
    // the parent check skips those.
    for (auto& c : snapshot(m_children))
        if (c->m_parent == this) detachChild(c.get(), cleanupToo, true);
}

void Node::detachChild(Node* child, bool cleanupToo, bool callExit) {
    // Keep the child alive while its exit and cleanup run: they may drop the
    // last other reference to it.
    RefPtr<Node> keep(child);
    // Exit and cleanup run while the child is still linked, so its callbacks can reach the parent
    // and the scene. Without cleanup, its actions and schedules are left in place for a node that
    // will be added again.
    if (callExit && child->m_running) child->onExit();
    if (cleanupToo) child->cleanup();
    // Looked up only after the callbacks, which may have changed the vector and made an earlier
    // iterator invalid.
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return; // already removed by a callback above
    m_children.erase(it);
    child->m_parent = nullptr;
    child->release();
}

void Node::setLocalZOrder(int z) {
    if (m_localZOrder == z) return;
    m_localZOrder = z;
    // Only marks the parent; the vector keeps its order until the next sort, so a loop already
    // running over it is not disturbed.
    if (m_parent) m_parent->m_childrenDirty = true;
}

// --- properties

void Node::setPosition(Vec2 position) {
    if (m_position == position) return;
    m_position = position;
    transformChanged();
}

void Node::setAnchorPoint(Vec2 anchor) { m_anchorPoint = anchor; }

void Node::setContentSize(Size size) {
    if (m_contentSize == size) return;
    m_contentSize = size;
    onContentSizeChanged();
}

void Node::setScale(float scale) {
    m_scaleX = m_scaleY = scale;
    transformChanged();
}

void Node::setScaleX(float scaleX) {
    m_scaleX = scaleX;
    transformChanged();
}

void Node::setScaleY(float scaleY) {
    m_scaleY = scaleY;
    transformChanged();
}

void Node::setRotation(float degrees) {
    if (m_rotation == degrees) return;
    m_rotation = degrees;
    transformChanged();
}

void Node::transformChanged() {
    for (auto& c : m_components) c->onTransformChanged();
}

// --- transforms

AffineTransform Node::getNodeToParentTransform() const {
    const float radians = -m_rotation * std::numbers::pi_v<float> / 180.f;
    const Vec2 anchorPx{m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height};
    // Read from right to left: the anchor is moved to the origin, then the node is scaled, turned
    // and moved, so the anchor ends up on m_position. With size 100x50, anchor (0.5, 0.5), scale
    // 2, no rotation and position (200, 300), the corner (0, 0) goes through (-50, -25) and (-100,
    // -50) to (100, 250).
    return AffineTransform::translation(m_position.x, m_position.y) * AffineTransform::rotation(radians) *
           AffineTransform::scaling(m_scaleX, m_scaleY) *
           AffineTransform::translation(-anchorPx.x, -anchorPx.y);
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each parent is multiplied on the left, because its transform applies after those of the
    // nodes below it.
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->getNodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().applyToRect(Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

bool Node::hitTest(Vec2 worldPoint) const {
    auto inside = [&](const Node* n) {
        // Testing in the node's own space keeps the answer exact for rotated nodes, where a world
        // bounding box would include empty corners.
        const Vec2 local = n->convertToNodeSpace(worldPoint);
        return Rect(0, 0, n->m_contentSize.width, n->m_contentSize.height).containsPoint(local);
    };
    if (!inside(this)) return false;
    // A point outside a clipping ancestor misses, since that part of the node is not drawn.
    for (const Node* p = m_parent; p; p = p->m_parent)
        if (p->m_clipToBounds && !inside(p)) return false;
    return true;
}

// --- running state

void Node::onEnter() {
    // Set first, so a child added by a component's onEnter is entered by insertChild; the loop
    // below then finds it running and skips it.
    m_running = true;
    for (auto& c : m_components) c->onEnter();
    sortChildren();
    for (auto& child : snapshot(m_children))
        if (child->m_parent == this && !child->m_running) child->onEnter();
}

void Node::onExit() {
    // Cleared first, so a child added from an exit callback is not entered. Children exit before
    // the components, the reverse of onEnter.
    m_running = false;
    for (auto& child : snapshot(m_children))
        if (child->m_parent == this && child->m_running) child->onExit();
    for (auto& c : m_components) c->onExit();
}

void Node::cleanup() {
    if (Engine* e = Engine::tryCurrent()) {
        e->actionManager().removeAllActionsFromTarget(this);
        e->scheduler().unscheduleAllForTarget(this);
        e->eventDispatcher().removeEventListenersForTarget(this, false);
    }
    // Iterates over a copy, as onCleanup may remove components from this node.
    for (auto& c : std::vector<RefPtr<NodeComponent>>(m_components)) c->onCleanup();
    // Reaches the whole subtree whether or not it is running; the children stay attached.
    for (auto& child : snapshot(m_children)) child->cleanup();
}

Scene* Node::getScene() const {
    const Node* n = this;
    while (n->m_parent) n = n->m_parent;
    // Null when the topmost node is not a Scene, as in a tree not yet added to one.
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

// --- actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // Without an engine this only logs, and the action is still returned, so a non-null result
    // does not prove that it runs.
    if (Engine* e = engineOrLog("runAction")) e->actionManager().addAction(action, this);
    return action;
}

void Node::stopAllActions() {
    if (Engine* e = Engine::tryCurrent()) e->actionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    // The action alone identifies what to stop; this node is not passed along.
    if (Engine* e = Engine::tryCurrent()) e->actionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (Engine* e = Engine::tryCurrent()) e->actionManager().removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    if (Engine* e = Engine::tryCurrent()) e->actionManager().removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    Engine* e = Engine::tryCurrent();
    return e ? e->actionManager().getActionByTag(tag, this) : nullptr;
}

std::size_t Node::getNumberOfRunningActions() const {
    Engine* e = Engine::tryCurrent();
    return e ? e->actionManager().getNumberOfRunningActionsInTarget(this) : 0;
}

// --- schedules

void Node::schedule(ScheduleCallback callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, -1, 0.f, key);
}

void Node::schedule(ScheduleCallback callback, float interval, int repeat, float delay,
                    const std::string& key) {
    if (Engine* e = engineOrLog("schedule")) {
        // Any negative count means forever. It has to be caught before the cast, which would turn
        // -2 into a huge finite number.
        const unsigned times = repeat < 0 ? Scheduler::kRepeatForever : static_cast<unsigned>(repeat);
        e->scheduler().schedule(std::move(callback), this, secondsToMicros(interval), times,
                                secondsToMicros(delay), key);
    }
}

void Node::scheduleOnce(ScheduleCallback callback, float delay, const std::string& key) {
    // Repeat 0 asks for no further calls, and the wait is carried by the delay, not the interval.
    schedule(std::move(callback), 0.f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    if (Engine* e = Engine::tryCurrent()) e->scheduler().unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    if (Engine* e = Engine::tryCurrent()) e->scheduler().unscheduleAllForTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
    Engine* e = Engine::tryCurrent();
    return e && e->scheduler().isScheduled(key, this);
}

// --- components

void Node::addComponent(NodeComponent* component) {
    if (!component || component->m_owner) return;
    // The owner is set before onAttach so the component can use its node there. A component that
    // already has an owner is refused.
    component->m_owner = this;
    m_components.emplace_back(component);
    component->onAttach();
    if (m_running) component->onEnter();
}

void Node::removeComponent(NodeComponent* component) {
    auto it = std::find(m_components.begin(), m_components.end(), component);
    if (it == m_components.end()) return;
    // Erasing may drop the last other reference, and the component is still needed for its
    // callbacks. They run in the reverse order of addComponent, with the owner cleared last.
    RefPtr<NodeComponent> keep = *it;
    m_components.erase(it);
    if (m_running) keep->onExit();
    keep->onDetach();
    keep->m_owner = nullptr;
}

} // namespace eng
