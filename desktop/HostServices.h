#pragma once

#include <string>

#include "eng/app/Engine.h"

namespace desktop {

// Hooks the desktop session into the engine: assets read from
// `resourceRoot` (left as it is when empty), the desktop Java side behind
// the message bridge, and the game's request to end the application
// stopping the frame loop.
void installHostServices(eng::Engine& engine, const std::string& resourceRoot);

} // namespace desktop
