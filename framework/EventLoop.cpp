#include "framework/EventLoop.h"

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>

#include "framework/Errors.h"
#include "framework/Seams.h"

namespace fw {
namespace {

bool HasDisplay() {
  auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

bool RunStep(const std::string& program, const char* what, const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const RuntimeException& e) {
    std::cerr << program << ": " << what << " failed: " << e.Kind() << ": " << e.what() << "\n";
  } catch (const std::exception& e) {
    std::cerr << program << ": " << what << " failed: " << e.what() << "\n";
  }
  return false;
}

}  // namespace

int RunApplication(int argc, char** argv, const StartupMessages& messages, const std::function<void()>& early,
                   const std::function<void()>& late, const std::function<void()>& teardown) {
  const std::string& program = messages.programName;
  if (!HasDisplay()) {
    std::cerr << program
              << ": no display found. Start it on a desktop session, or under a virtual display:\n  "
              << messages.displayHint << "\n";
    return 1;
  }
  // One desktop runtime per process: an existing one is used as it is.
  std::unique_ptr<QApplication> qapp;
  if (QCoreApplication::instance() == nullptr) qapp = std::make_unique<QApplication>(argc, argv);
  SetUpDesktop();
  std::setlocale(LC_NUMERIC, "C");  // numbers are read and written the same way everywhere
  InstallRealServices();
  int status = 1;
  if (RunStep(program, "start-up", early) && RunStep(program, "start-up", late))
    status = QApplication::exec();
  RunStep(program, "shut-down", teardown);
  return status;
}

namespace {

int yielding = 0;  // handlers now inside YieldToEventLoop

// Counts a yield for as long as it lasts, however it ends: a count left
// raised would refuse every later request for the rest of the run.
class Yielding {
 public:
  Yielding() { ++yielding; }
  ~Yielding() { --yielding; }
  Yielding(const Yielding&) = delete;
  Yielding& operator=(const Yielding&) = delete;
};

}  // namespace

void YieldToEventLoop() {
  if (QCoreApplication::instance() == nullptr) return;
  Yielding during;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool HandlerYielding() { return yielding > 0; }

}  // namespace fw
