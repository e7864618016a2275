/*
 * Creates an autoreleased drawing node whose setup is Node's own.
 */
#include "eng/media/DrawNode.h"

namespace eng {

DrawNode* DrawNode::create() { return createAutoreleased<DrawNode>(); }

bool DrawNode::init() { return Node::init(); }

} // namespace eng
