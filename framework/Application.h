#pragma once
#include <cstdint>
#include <string>

namespace fw {

class MenuBar;

// The program's application object derives from this class. The layer holds
// the one that start-up registers.
class Application {
 public:
  virtual ~Application() = default;

  MenuBar* menuBar = nullptr;  // not owned

  int64_t MajorVersion = 0;
  int64_t MinorVersion = 0;
  int64_t BugVersion = 0;
  int64_t NonReleaseVersion = 0;
  int64_t StageCode = 0;
  std::string LongVersion;
  std::string ShortVersion;
  std::string PackageInfo;
};

// The registered application object, or nullptr.
Application* CurrentApplication();
// Registers the application object (not owned); nullptr unregisters it.
void RegisterApplication(Application* app);

// Ends the event loop with this exit status.
void Quit(int64_t status);

}  // namespace fw
