#pragma once

#include <memory>

#include "eng/app/Application.h"

namespace desktop {

// The application the host runs: the game when it is linked in, otherwise a
// small built-in demo scene.
std::unique_ptr<eng::Application> createHostApplication();

} // namespace desktop
