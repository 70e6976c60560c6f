#pragma once
#include "app/App.h"

namespace testing_support {

// A registered application object for tests that need no windows.
class ScopedApp {
 public:
  ScopedApp() { fw::RegisterApplication(&app_); }
  ~ScopedApp() { fw::RegisterApplication(nullptr); }
  ScopedApp(const ScopedApp&) = delete;
  ScopedApp& operator=(const ScopedApp&) = delete;
  ovra::App& app() { return app_; }

 private:
  ovra::App app_;
};

}  // namespace testing_support
