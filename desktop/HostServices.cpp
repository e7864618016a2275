#include "HostServices.h"

#include <memory>

#include "desktop/javaside/DesktopJavaSide.h"
#include "eng/base/Log.h"
#include "eng/bridge/Bridge.h"
#include "eng/device/Device.h"
#include "eng/physics/PhysicsWorldFactory.h"
#include "eng/storage/FileUtils.h"

namespace desktop {

void installHostServices(eng::Engine& engine, const std::string& resourceRoot) {
    eng::Context& ctx = engine.context();
    if (resourceRoot.empty())
        eng::log("zorvel: no resources folder found; assets will be missing");
    else
        ctx.get<eng::FileUtils>().setResourceRoot(resourceRoot);
    ctx.get<eng::Bridge>().setJavaSide(std::make_unique<DesktopJavaSide>());
    // The device lives in the engine's own context, so the engine outlives the hook.
    ctx.get<eng::Device>().setEndApplicationHook([&engine] { engine.director().end(); });
    eng::physics::install(ctx);
}

} // namespace desktop
