#pragma once
#include <functional>
#include <string>

namespace fw {

// The program's own words in what the layer prints when it cannot start: the
// layer knows no program, nor how one is started without a display.
struct StartupMessages {
  std::string programName;  // begins each message
  std::string displayHint;  // a command that gives the program a display
};

// Starts the desktop runtime, runs early start-up, then the late start-up
// once the runtime is ready, then the event loop until Quit. An error during
// start-up is printed and gives exit status 1. teardown runs after the loop.
int RunApplication(int argc, char** argv, const StartupMessages& messages, const std::function<void()>& early,
                   const std::function<void()>& late, const std::function<void()>& teardown);

// Gives the desktop runtime the layer's look and a menu bar in every window
// (never a desktop-wide one); RunApplication does it, and a test that starts
// the runtime itself does it too.
void SetUpDesktop();

// Lets windows repaint and timers run in the middle of a long handler. User
// input waits until the handler is done, and a request that reaches a window
// by another way meanwhile (a screen reader's press of a button or choice of
// a menu item, a close request from the desktop) does nothing, so no second
// request can start.
void YieldToEventLoop();
// True while a handler has yielded: no new request may start.
bool HandlerYielding();

}  // namespace fw
