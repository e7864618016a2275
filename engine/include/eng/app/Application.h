#pragma once

namespace eng {

// The game's entry points, called by the host (desktop window or harness).
class Application {
public:
    virtual ~Application() = default;
    // Once, after the engine is up: set the design resolution, search paths,
    // and run the first scene. Returning false ends the host.
    virtual bool applicationDidFinishLaunching() = 0;
    // The app went to the background (window lost, phone paused).
    virtual void applicationDidEnterBackground() = 0;
    // The app came back.
    virtual void applicationWillEnterForeground() = 0;
};

} // namespace eng
