#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "framework/Printing.h"

class QPrintDialog;

namespace testing_support {

// Prints numbered lines the way the report is printed: a block 540 x 720 at
// the margins' corner on each page, a new page between two blocks.
void PrintLines(fw::Graphics& page, int lines = 100);

// Answers the print dialog about to show: act answers it, and a dialog that
// act leaves open is cancelled. Fails the test when none shows.
void WhenThePrintDialogShows(std::function<void(QPrintDialog&)> act);
// The installed print service's dialog, answered so.
std::unique_ptr<fw::Graphics> UseThePrintDialog(std::function<void(QPrintDialog&)> act);

// The print dialog's own controls, by the names the toolkit gives them;
// nullptr, failing the test, where the dialog has no such control.
template <typename T = QWidget>
T* DialogControl(QWidget& dialog, const char* name) {
  T* control = dialog.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(control, nullptr) << "the print dialog has no " << name;
  return control;
}
// The entry of the printer list named so; an empty name: Print to File.
void ChoosePrinter(QWidget& dialog, const QString& name);
QString ChosenPrinter(QWidget& dialog);
// "2-3": pages from 2 to 3; "1,2,4": typed into the Pages field.
void ChoosePages(QWidget& dialog, const QString& pages);

}  // namespace testing_support
