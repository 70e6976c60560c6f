// The real program, with the desktop's own message boxes, driven to the
// notice that asks for the student's sex. Once the notice is up ("open"), or
// has been dismissed with Return ("dismissed"), it prints "ready: " and the
// notice's text, then runs on until its display goes away.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "app/Startup.h"
#include "framework/EventLoop.h"
#include "rating/ControlWnd.h"

namespace {

void Click(fw::Window& window, const char* control) {
  static_cast<QAbstractButton*>(window.ControlByName(control)->Widget())->click();
}

void Ready(const QString& notice) {
  std::printf("ready: %s\n", notice.toStdString().c_str());
  std::fflush(stdout);
}

void Drive(bool dismiss) {
  ovra::ControlWnd& rating = ovra::ControlWnd::Instance();
  rating.Show();  // as the splash does when its time is up
  Click(rating, "EnterBtn");
  // The notice runs its own event loop; this finds it there.
  auto* watch = new QTimer(qApp);
  auto notice = std::make_shared<QString>();
  QObject::connect(watch, &QTimer::timeout, [watch, notice, dismiss] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    watch->stop();
    *notice = box->text();
    if (dismiss)
      QTest::keyClick(box, Qt::Key_Return);
    else
      Ready(*notice);
  });
  watch->start(10);
  Click(rating, "CalculateBtn");  // back once the notice is closed
  if (dismiss) Ready(*notice);
}

}  // namespace

int main(int argc, char** argv) {
  const bool dismiss = argc > 1 && std::strcmp(argv[1], "dismissed") == 0;
  auto late = [dismiss] {
    ovra::LateStartup();
    QTimer::singleShot(0, qApp, [dismiss] { Drive(dismiss); });
  };
  return fw::RunApplication(1, argv, ovra::kStartupMessages, ovra::EarlyStartup, late, ovra::ShutDown);
}
