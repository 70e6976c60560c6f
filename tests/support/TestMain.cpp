#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "framework/EventLoop.h"
#include "tests/support/Scripted.h"

namespace {

// The headless platform says what it cannot do; that is expected here.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char** argv) {
  qInstallMessageHandler(QuietHandler);
  // Headless unless told otherwise.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication qapp(argc, argv);
  fw::SetUpDesktop();
  testing::InitGoogleTest(&argc, argv);
  testing_support::InstallScriptedServices();
  return RUN_ALL_TESTS();
}
