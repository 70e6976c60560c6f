#pragma once

namespace ovra {

// The program: start-up, the event loop, shut-down. Returns the exit status.
int Main(int argc, char** argv);

}  // namespace ovra
