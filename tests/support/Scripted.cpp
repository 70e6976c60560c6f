#include "tests/support/Scripted.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <utility>

#include "framework/Dispatch.h"
#include "framework/Picture.h"
#include "framework/Printing.h"

namespace testing_support {

void ScriptedMessages::Notice(const std::string& text) { shown.push_back({"notice", text, 0, ""}); }

// The question is logged before answering, so an unexpected one also shows in shown; answers are
// taken first in, first out.
int64_t ScriptedMessages::Question(const std::string& text, int64_t style, const std::string& title) {
  shown.push_back({"question", text, style, title});
  if (answers.empty()) {
    ADD_FAILURE() << "unexpected question: " << text;
    return fw::kNo;
  }
  int64_t answer = answers.front();
  answers.pop_front();
  return answer;
}

void ScriptedMessages::Error(const std::string& text) { shown.push_back({"error", text, 0, ""}); }

std::unique_ptr<fw::Graphics> ScriptedPrinting::OpenPrinterDialog() {
  ++opened;
  // A throwaway dialog with a focused field takes the keyboard focus from the program's window
  // while events are processed, and is destroyed at the end of the block.
  if (takesFocus) {
    QDialog dialog;
    auto* field = new QLineEdit(&dialog);
    dialog.show();
    dialog.activateWindow();
    field->setFocus(Qt::ActiveWindowFocusReason);
    QApplication::processEvents();
  }
  // The call is counted, and focus taken, even when the user cancels.
  if (pdfPath.empty()) return nullptr;
  // whenPrinting is cleared before it runs, so it runs once even if it opens the dialog again.
  if (whenPrinting) std::exchange(whenPrinting, nullptr)();
  if (fromPage == 0) return fw::Graphics::ToPdfFile(pdfPath, paper);
  // Print to File with a page range, as the dialog leaves the printer.
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(QString::fromStdString(pdfPath));
  // paper is matched against the toolkit's page-size names; with no match the printer keeps its
  // default size.
  for (auto id : {QPageSize::Letter, QPageSize::A4, QPageSize::A5, QPageSize::Legal})
    if (QPageSize(id).name() == QString::fromStdString(paper)) printer->setPageSize(QPageSize(id));
  printer->setPrintRange(QPrinter::PageRange);
  printer->setFromTo(fromPage, toPage);
  return fw::Graphics::ForPrinter(std::move(printer));
}

void VirtualClock::StartSingleShot(int64_t periodMs, std::function<void()> fire) {
  pending_.emplace(now + periodMs, std::move(fire));
}

// Due timers fire in time order with now set to each one's due time, and each is erased before it
// fires, so a timer it starts inside the window fires too. Example: now 0, timers at 100 and 250,
// Advance(200) fires the first at now 100 and ends at 200.
void VirtualClock::Advance(int64_t ms) {
  int64_t until = now + ms;
  while (!pending_.empty() && pending_.begin()->first <= until) {
    auto due = pending_.begin();
    now = due->first;
    auto fire = std::move(due->second);
    pending_.erase(due);
    fire();
  }
  now = until;
}

// Month and day are not padded and the year keeps two digits: 2026-12-14 gives "12/14/26",
// 2005-3-7 gives "3/7/05".
std::string FixedDate::ShortDate(const fw::CalendarDate& date) {
  return std::to_string(date.month) + "/" + std::to_string(date.day) + "/" +
         std::to_string(date.year % 100 / 10) + std::to_string(date.year % 10);
}

std::shared_ptr<fw::Picture> CountingPictures::Open(const std::string& fileName) {
  // Every attempt is counted, including names listed in missing.
  ++opened[fileName];
  for (const auto& name : missing)
    if (name == fileName) return nullptr;
  return fw::Picture::FromResource(fileName);
}

namespace {
ScriptedServices current;
}

ScriptedServices& InstallScriptedServices() {
  current.messages = std::make_shared<ScriptedMessages>();
  current.printing = std::make_shared<ScriptedPrinting>();
  current.clock = std::make_shared<VirtualClock>();
  current.dates = std::make_shared<FixedDate>();
  current.quit = std::make_shared<RecordedQuit>();
  current.pictures = std::make_shared<CountingPictures>();
  auto& services = fw::CurrentServices();
  services.messages = current.messages;
  services.printing = current.printing;
  services.clock = current.clock;
  services.dates = current.dates;
  services.quit = current.quit;
  services.pictures = current.pictures;
  return current;
}

ScriptedServices& Scripted() { return current; }

}  // namespace testing_support
