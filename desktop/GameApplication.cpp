// The desktop host runs the game itself.
#include "HostApplication.h"

#include "app/AppDelegate.h"

namespace desktop {

std::unique_ptr<eng::Application> createHostApplication() { return std::make_unique<AppDelegate>(); }

} // namespace desktop
