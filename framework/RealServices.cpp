#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include "framework/Application.h"
#include "framework/Dispatch.h"
#include "framework/Picture.h"
#include "framework/PrintDialog.h"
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

// A box without a title of its own shows the program's name.
QString BoxTitle(const std::string& title) {
  if (!title.empty()) return ToQt(title);
  Application* app = CurrentApplication();
  return app != nullptr ? ToQt(app->PackageInfo) : QString();
}

// The box shows its text as it stands, never as markup.
int ShowBox(QMessageBox::Icon icon, const QString& title, const std::string& text,
            QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, title, ToQt(text), buttons, FrontWidget());
  box.setTextFormat(Qt::PlainText);
  return box.exec();
}

class DesktopMessages : public MessageBoxService {
 public:
  void Notice(const std::string& text) override {
    ShowBox(QMessageBox::NoIcon, BoxTitle(""), text, QMessageBox::Ok);
  }
  int64_t Question(const std::string& text, int64_t style, const std::string& title) override {
    // Style 36: Yes and No buttons (4) with a question icon (32).
    QMessageBox::StandardButtons buttons = (style & 7) == 4 ? (QMessageBox::Yes | QMessageBox::No)
                                                            : QMessageBox::StandardButtons(QMessageBox::Ok);
    QMessageBox::Icon icon = (style & 0x70) == 32 ? QMessageBox::Question : QMessageBox::NoIcon;
    int answer = ShowBox(icon, BoxTitle(title), text, buttons);
    if (answer == QMessageBox::Yes) return kYes;
    if (answer == QMessageBox::No) return kNo;
    return 1;
  }
  void Error(const std::string& text) override {
    ShowBox(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok);
  }
};

// The print dialog opens on the printer the last print of the run went to (a
// printer no longer there leaves the default one), with all pages, on the
// paper the dialog shows for it. A cancelled dialog changes nothing.
class DesktopPrinting : public PrintService {
 public:
  std::unique_ptr<Graphics> OpenPrinterDialog() override {
    auto printer = std::make_unique<DialogPrinter>();
    if (!printerName_.isEmpty()) printer->setPrinterName(printerName_);
    // Print to File suggests a file named after the printout.
    printer->setDocName(ToQt(PrintoutTitle()));
    auto dialog = MakePrintDialog(*printer);
    // The dialog takes a printer of its list as it is built, and shows Print
    // to File where the printer writes a PDF file as it opens.
    if (toFile_) printer->setOutputFormat(QPrinter::PdfFormat);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    dialog.reset();  // before the printer moves on
    if (!accepted) return nullptr;
    toFile_ = printer->outputFormat() != QPrinter::NativeFormat;
    printerName_ = toFile_ ? QString() : printer->printerName();
    return Graphics::ForPrinter(std::move(printer));
  }

 private:
  QString printerName_;  // empty: the default printer
  bool toFile_ = false;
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
