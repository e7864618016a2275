#pragma once

#include <functional>
#include <memory>
#include <string>

#include "eng/base/Context.h"
#include "eng/base/Ref.h"
#include "eng/bridge/BridgeInbox.h"
#include "eng/bridge/JavaSide.h"
#include "eng/storage/Value.h"

namespace eng {

namespace detail {
class BridgeCore;
}

// Messages to the Java side, and the handlers its replies and pushes run.
// Main thread only (the inbox excepted).
//
// A handler is registered under a selector in a named group, for a node. The
// Java side addresses an answer by selector alone, so:
// - registering the same (group, selector) again replaces the earlier handler;
// - when several groups hold a handler for one selector, the most recently
//   registered live one runs (it belongs to the screen that asked last); the
//   others stay registered;
// - a handler of a node that has been destroyed never runs: it is dropped
//   with a log line. A handler registered with no node is bound to nothing
//   and runs as long as its group is registered (for handlers that touch no
//   node, such as those whose screen is expected to be gone by the reply);
// - the node is kept alive while its handler runs, and the handler may
//   register or remove handlers, its own group included.
class Bridge : public Service {
public:
    using Handler = std::function<void(Ref* node, const Value& value)>;

    // Deliveries go through the current context's main queue.
    Bridge();
    explicit Bridge(MainQueue& queue);
    ~Bridge() override;
    Bridge(const Bridge&) = delete;
    Bridge& operator=(const Bridge&) = delete;

    // A bridge with no Java side: messages are logged and dropped until the
    // host installs one.
    static std::unique_ptr<Bridge> createDefault();

    // Installs the peer, destroying the earlier one, and returns it.
    template <class T> T& setJavaSide(std::unique_ptr<T> peer) {
        T& ref = *peer;
        attach(std::unique_ptr<JavaSide>(std::move(peer)));
        return ref;
    }
    JavaSide* getJavaSide() const { return m_peer.get(); }

    // A null value is "no parameters".
    void send(const std::string& name, const Value& value = Value());

    void addHandler(const std::string& group, const std::string& selector, Ref* node, Handler handler);
    void removeGroup(const std::string& group);
    // Removes only the handlers of `group` registered for `node`, so that a
    // screen going away does not take the group its successor registered.
    // With no node, it removes the group's handlers registered with none.
    void removeGroup(const std::string& group, Ref* node);
    // Whether an answer to `selector` would run a handler now.
    bool hasHandler(const std::string& selector) const;

    // The inbox the Java side answers through (also handed to it on install).
    BridgeInbox inbox() const;

private:
    void attach(std::unique_ptr<JavaSide> peer);

    MainQueue& m_queue;
    std::shared_ptr<detail::BridgeCore> m_core;
    std::unique_ptr<JavaSide> m_peer; // declared last: dies before the handlers
};

} // namespace eng
