#pragma once
#include <functional>

namespace fw {

// Starts the desktop runtime, runs early start-up, then the late start-up
// once the runtime is ready, then the event loop until Quit. An error during
// start-up is printed and gives exit status 1. teardown runs after the loop.
int RunApplication(int argc, char** argv, const std::function<void()>& early,
                   const std::function<void()>& late, const std::function<void()>& teardown);

// Gives the desktop runtime the layer's look; RunApplication does it, and a
// test that starts the runtime itself does it too.
void InstallDesktopStyle();

// Lets windows repaint and timers run in the middle of a long handler. User
// input waits until the handler is done, so no second request can start.
void YieldToEventLoop();

}  // namespace fw
