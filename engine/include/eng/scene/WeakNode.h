#pragma once

#include "eng/base/Ref.h"
#include "eng/scene/Node.h"

namespace eng {

// A node held by something that does not own it, such as a layer holding its
// buttons and labels. The handle never keeps the node alive and reads as null
// once the node is gone, so it can neither reach a freed node nor match a new
// node that happens to reuse a freed one's address.
//
// The untyped part lets a holder list handles of different node types, for
// instance to let go of all the nodes of a group at once.
class WeakNodeBase {
public:
    Node* node() const { return m_node.get(); }
    void reset() { m_node.reset(); }

protected:
    [[noreturn]] static void reachedGone();

    WeakNodeBase() = default;
    explicit WeakNodeBase(Node* node) : m_node(node) {}

    WeakRef<Node> m_node;
};

// The typed handle: reads as the node's own type, converts to a plain pointer
// (null once the node is gone) and is set from one. `->` is for a node the
// holder knows to be there: reaching a gone node through it stops the program
// with a log line rather than touching freed or null memory. Where the node
// may be gone, test `get()` first.
template <class T> class WeakNode : public WeakNodeBase {
public:
    WeakNode() = default;
    WeakNode(T* node) : WeakNodeBase(node) {}
    WeakNode& operator=(T* node) {
        m_node = WeakRef<Node>(node);
        return *this;
    }

    T* get() const { return static_cast<T*>(m_node.get()); }
    operator T*() const { return get(); }
    T* operator->() const {
        T* node = get();
        if (!node) reachedGone();
        return node;
    }
};

} // namespace eng
