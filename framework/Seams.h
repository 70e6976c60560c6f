#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace fw {

class Graphics;
class Picture;

// The places where the program meets the user's desktop or the clock. Each has
// a real implementation and can be replaced by a scripted one in tests.

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  virtual void Notice(const std::string& text) = 0;
  // Returns the code of the button pressed: 6 Yes, 7 No for style 36.
  virtual int64_t Question(const std::string& text, int64_t style, const std::string& title) = 0;
  // An error that escaped a handler.
  virtual void Error(const std::string& text) = 0;
};

class PrintService {
 public:
  virtual ~PrintService() = default;
  // The page context of the chosen printer, or nothing when the user cancels.
  virtual std::unique_ptr<Graphics> OpenPrinterDialog() = 0;
};

class ClockService {
 public:
  virtual ~ClockService() = default;
  // Calls fire once, periodMs milliseconds from now, on the main thread.
  virtual void StartSingleShot(int64_t periodMs, std::function<void()> fire) = 0;
};

struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

class DateService {
 public:
  virtual ~DateService() = default;
  virtual CalendarDate Today() = 0;
  virtual std::string ShortDate(const CalendarDate& date) = 0;
};

class QuitService {
 public:
  virtual ~QuitService() = default;
  virtual void Quit(int64_t status) = 0;
};

class PictureService {
 public:
  virtual ~PictureService() = default;
  // The named picture of the program's resources, or nothing.
  virtual std::shared_ptr<Picture> Open(const std::string& fileName) = 0;
};

struct Services {
  std::shared_ptr<MessageBoxService> messages;
  std::shared_ptr<PrintService> printing;
  std::shared_ptr<ClockService> clock;
  std::shared_ptr<DateService> dates;
  std::shared_ptr<QuitService> quit;
  std::shared_ptr<PictureService> pictures;
};

// The services in use. They start as the real ones once the GUI is up.
Services& CurrentServices();
void InstallRealServices();

}  // namespace fw
