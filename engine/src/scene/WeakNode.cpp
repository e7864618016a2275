/*
 * Logs that a handle's node is gone, then aborts the process.
 */
#include "eng/scene/WeakNode.h"

#include <cstdlib>

#include "eng/base/Log.h"

namespace eng {

void WeakNodeBase::reachedGone() {
    log("node handle: the node is gone");
    std::abort();
}

} // namespace eng
