#pragma once
#include "framework/EventLoop.h"

namespace ovra {

// The name and the display hint the layer prints when the program cannot start.
extern const fw::StartupMessages kStartupMessages;

// The program: start-up, the event loop, shut-down. Returns the exit status.
int Main(int argc, char** argv);

// Start-up steps, in the order they run.
void EarlyStartup();  // file types, then the application object
void InitFileTypes();
void NewAppInstance();
void ApplicationAddMenuHandlers();
void LateStartup();  // once the desktop runtime is ready
void MakeDefaultView();

// Drops every window, the application object, the menu bar, the file types
// and the pictures: the state before start-up.
void ShutDown();

}  // namespace ovra
