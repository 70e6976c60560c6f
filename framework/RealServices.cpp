#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include "framework/Dispatch.h"
#include "framework/Picture.h"
#include "framework/Printing.h"
#include "framework/QtParts.h"
#include "framework/Seams.h"
#include "framework/Window.h"

namespace fw {
namespace {

QWidget* FrontWidget() {
  Window* front = WindowRegistry::Frontmost();
  return front == nullptr ? nullptr : front->Widget();
}

class DesktopMessages : public MessageBoxService {
 public:
  void Notice(const std::string& text) override {
    QMessageBox box(QMessageBox::NoIcon, QString(), ToQt(text), QMessageBox::Ok, FrontWidget());
    box.exec();
  }
  int64_t Question(const std::string& text, int64_t style, const std::string& title) override {
    // Style 36: Yes and No buttons (4) with a question icon (32).
    QMessageBox::StandardButtons buttons = (style & 7) == 4 ? (QMessageBox::Yes | QMessageBox::No)
                                                            : QMessageBox::StandardButtons(QMessageBox::Ok);
    QMessageBox::Icon icon = (style & 0x70) == 32 ? QMessageBox::Question : QMessageBox::NoIcon;
    QMessageBox box(icon, ToQt(title), ToQt(text), buttons, FrontWidget());
    int answer = box.exec();
    if (answer == QMessageBox::Yes) return kYes;
    if (answer == QMessageBox::No) return kNo;
    return 1;
  }
  void Error(const std::string& text) override {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), ToQt(text), QMessageBox::Ok,
                    FrontWidget());
    box.exec();
  }
};

class DesktopPrinting : public PrintService {
 public:
  std::unique_ptr<Graphics> OpenPrinterDialog() override {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), FrontWidget());
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return Graphics::ForPrinter(std::move(printer));
  }
};

class DesktopClock : public ClockService {
 public:
  void StartSingleShot(int64_t periodMs, std::function<void()> fire) override {
    QTimer::singleShot(static_cast<int>(periodMs), qApp, std::move(fire));
  }
};

class DesktopDates : public DateService {
 public:
  CalendarDate Today() override {
    QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
  }
  std::string ShortDate(const CalendarDate& date) override {
    return FromQt(QLocale::system().toString(QDate(date.year, date.month, date.day), QLocale::ShortFormat));
  }
};

class DesktopQuit : public QuitService {
 public:
  void Quit(int64_t status) override { QApplication::exit(static_cast<int>(status)); }
};

class ResourcePictures : public PictureService {
 public:
  std::shared_ptr<Picture> Open(const std::string& fileName) override {
    return Picture::FromResource(fileName);
  }
};

}  // namespace

void InstallRealServices() {
  Services& services = CurrentServices();
  services.messages = std::make_shared<DesktopMessages>();
  services.printing = std::make_shared<DesktopPrinting>();
  services.clock = std::make_shared<DesktopClock>();
  services.dates = std::make_shared<DesktopDates>();
  services.quit = std::make_shared<DesktopQuit>();
  services.pictures = std::make_shared<ResourcePictures>();
}

}  // namespace fw
