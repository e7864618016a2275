/*
 * Carries named messages between the C++ side and a replaceable Java-side peer. Outgoing messages
 * go straight to the peer, while answers come back through an inbox that posts them to the main
 * queue, where the handler table delivers them. Inboxes hold that table weakly, so work still
 * queued when the bridge dies ends without effect.
 */
#include "eng/bridge/Bridge.h"

#include "BridgeCore.h"
#include "eng/base/Log.h"

namespace eng {

JavaSide::~JavaSide() = default;

Bridge::Bridge() : Bridge(Context::current().mainQueue()) {}

Bridge::Bridge(MainQueue& queue) : m_queue(queue), m_core(std::make_shared<detail::BridgeCore>()) {}

Bridge::~Bridge() = default;

std::unique_ptr<Bridge> Bridge::createDefault() { return std::make_unique<Bridge>(); }

void Bridge::attach(std::unique_ptr<JavaSide> peer) {
    // The inbox is set before the peer is installed, so the peer can answer from its first message
    // on.
    if (peer) peer->m_inbox = inbox();
    // The old peer dies after the new one is reachable, as services do.
    std::unique_ptr<JavaSide> old = std::move(m_peer);
    m_peer = std::move(peer);
}

void Bridge::send(const std::string& name, const Value& value) {
    if (!m_peer) {
        log("bridge: no Java side; message '%s' dropped", name.c_str());
        return;
    }
    m_peer->onMessage(name, value);
}

void Bridge::addHandler(const std::string& group, const std::string& selector, Ref* node, Handler handler) {
    m_core->add(group, selector, node, std::move(handler));
}

void Bridge::removeGroup(const std::string& group) { m_core->removeGroup(group); }

void Bridge::removeGroup(const std::string& group, Ref* node) { m_core->removeGroup(group, node); }

bool Bridge::hasHandler(const std::string& selector) const { return m_core->has(selector); }

BridgeInbox Bridge::inbox() const { return BridgeInbox(&m_queue, m_core); }

void BridgeInbox::post(std::string selector, Value value) const {
    if (!m_queue) {
        log("bridge: answer '%s' to no bridge dropped", selector.c_str());
        return;
    }
    // Nothing is delivered inside this call, even on the main thread; the handler runs when the
    // queue is drained.
    m_queue->post([core = m_core, selector = std::move(selector), value = std::move(value)] {
        if (auto c = core.lock()) c->deliver(selector, value);
    });
}

// Takes two trips through the queue. Since a drain runs just the batch it swapped out, the inner
// post lands in the following drain, one later than with post.
void BridgeInbox::postLater(std::string selector, Value value) const {
    if (!m_queue) {
        log("bridge: answer '%s' to no bridge dropped", selector.c_str());
        return;
    }
    // The lambda is mutable so that the captured strings and values can be moved on instead of
    // copied.
    m_queue->post([inbox = *this, selector = std::move(selector), value = std::move(value)]() mutable {
        // Only while the bridge lives is its queue sure to be there.
        if (inbox.m_core.expired()) return;
        inbox.post(std::move(selector), std::move(value));
    });
}

} // namespace eng
