#pragma once

#include <string>

#include "eng/bridge/BridgeInbox.h"
#include "eng/storage/Value.h"

namespace eng {

// The peer at the other end of the bridge: the host's native side on a phone,
// a stand-in on the desktop and in tests.
class JavaSide {
public:
    virtual ~JavaSide();

    // A message the game sent, on the main thread, inside Bridge::send.
    // Answers go through inbox().
    virtual void onMessage(const std::string& name, const Value& value) = 0;

    const BridgeInbox& inbox() const { return m_inbox; }

private:
    friend class Bridge;
    BridgeInbox m_inbox;
};

} // namespace eng
