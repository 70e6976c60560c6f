/*
 * Wires start-up and shut-down into the layer's run loop. EarlyStartup declares the file types,
 * then builds, versions and registers the application object with its menu bar, and LateStartup
 * opens the about window. ShutDown undoes these steps, destroying the windows first and clearing
 * the registration before the object is freed.
 */
#include "app/Startup.h"

#include <memory>

#include "app/App.h"
#include "app/Credits.h"
#include "app/FileTypes.h"
#include "app/Menu.h"
#include "app/Pictures.h"
#include "framework/EventLoop.h"
#include "framework/Window.h"
#include "info/AboutWnd.h"

namespace ovra {
namespace {

std::unique_ptr<App>& AppSlot() {
  // Owns the application object; the layer's registration holds only a raw pointer into it.
  static std::unique_ptr<App> app;
  return app;
}

}  // namespace

// The hint is the repository's own way to start the program without a desktop.
const fw::StartupMessages kStartupMessages{.programName = "ovra", .displayHint = "xvfb-run -a ./run"};

int Main(int argc, char** argv) {
  return fw::RunApplication(argc, argv, kStartupMessages, EarlyStartup, LateStartup, ShutDown);
}

void EarlyStartup() {
  InitFileTypes();
  NewAppInstance();
  ApplicationAddMenuHandlers();
}

void InitFileTypes() { FileTypes::Initialize(); }

void NewAppInstance() {
  auto app = std::make_unique<App>();
  app->Constructor();
  app->MajorVersion = 2;
  app->MinorVersion = 0;
  app->BugVersion = 0;
  app->NonReleaseVersion = 0;
  app->StageCode = 3;
  app->LongVersion = kCopyrightNotice;
  app->ShortVersion = "2.0";
  app->PackageInfo = "OVRA Zorevodav";
  app->menuBar = &Menu::Instance();
  // Registered before the move. The pointer stays valid because moving the unique_ptr leaves the
  // object where it is.
  fw::RegisterApplication(app.get());
  AppSlot() = std::move(app);
}

void ApplicationAddMenuHandlers() {}  // the application object handles no menu item

void LateStartup() { MakeDefaultView(); }

void MakeDefaultView() { AboutWnd::Instance(); }

void ShutDown() {
  fw::WindowRegistry::DestroyAll();
  fw::RegisterApplication(nullptr);
  AppSlot().reset();
  Menu::Forget();
  FileTypes::Forget();
  ForgetPictures();
}

}  // namespace ovra
