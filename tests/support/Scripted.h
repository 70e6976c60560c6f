#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/Seams.h"

namespace testing_support {

struct ShownMessage {
  std::string kind;  // "notice", "question" or "error"
  std::string text;
  int64_t style = 0;
  std::string title;
};

// Message boxes that answer from a queue and log what they showed. A question
// with no queued answer fails the test.
class ScriptedMessages : public fw::MessageBoxService {
 public:
  void Notice(const std::string& text) override;
  int64_t Question(const std::string& text, int64_t style, const std::string& title) override;
  void Error(const std::string& text) override;

  std::deque<int64_t> answers;
  std::vector<ShownMessage> shown;
};

// The print dialog: cancelled, or printing to a PDF file.
class ScriptedPrinting : public fw::PrintService {
 public:
  std::unique_ptr<fw::Graphics> OpenPrinterDialog() override;

  std::string pdfPath;  // empty: the user cancels
  std::string paper = "Letter";
  // The page range chosen under the dialog's options; 0: every page.
  int fromPage = 0;
  int toPage = 0;
  // As a real dialog does: it takes the keyboard focus while it is open.
  bool takesFocus = false;
  // Runs once, as the dialog hands over the printer.
  std::function<void()> whenPrinting;
  int opened = 0;
};

// A virtual clock; tests move it forward.
class VirtualClock : public fw::ClockService {
 public:
  void StartSingleShot(int64_t periodMs, std::function<void()> fire) override;
  void Advance(int64_t ms);
  int64_t now = 0;

 private:
  std::multimap<int64_t, std::function<void()>> pending_;
};

class FixedDate : public fw::DateService {
 public:
  fw::CalendarDate Today() override { return today; }
  std::string ShortDate(const fw::CalendarDate& date) override;
  fw::CalendarDate today{2026, 12, 14};
};

class RecordedQuit : public fw::QuitService {
 public:
  void Quit(int64_t status) override { statuses.push_back(status); }
  std::vector<int64_t> statuses;
};

// Opens the real compiled-in pictures, counting the attempts; names listed
// in missing yield nothing.
class CountingPictures : public fw::PictureService {
 public:
  std::shared_ptr<fw::Picture> Open(const std::string& fileName) override;
  std::map<std::string, int> opened;
  std::vector<std::string> missing;
};

struct ScriptedServices {
  std::shared_ptr<ScriptedMessages> messages;
  std::shared_ptr<ScriptedPrinting> printing;
  std::shared_ptr<VirtualClock> clock;
  std::shared_ptr<FixedDate> dates;
  std::shared_ptr<RecordedQuit> quit;
  std::shared_ptr<CountingPictures> pictures;
};

// Installs fresh scripted services and returns them.
ScriptedServices& InstallScriptedServices();
ScriptedServices& Scripted();

}  // namespace testing_support
