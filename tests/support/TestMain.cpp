#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "tests/support/Scripted.h"

int main(int argc, char** argv) {
  // Headless unless told otherwise.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication qapp(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  testing_support::InstallScriptedServices();
  return RUN_ALL_TESTS();
}
