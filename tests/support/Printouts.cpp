/*
 * Drives printing and the toolkit's print dialog from tests. PrintLines prints a plain-text
 * document block by block through StyledTextPrinter. WhenThePrintDialogShows queues a zero-delay
 * timer that fires once the modal dialog's own event loop runs, and UseThePrintDialog queues it
 * before the blocking call that opens the dialog. The Choose helpers set the dialog's controls
 * found by their object names.
 */
#include "tests/support/Printouts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextDocument>
#include <QTimer>

#include "framework/Seams.h"

namespace testing_support {

void PrintLines(fw::Graphics& page, int lines) {
  QString text;
  for (int i = 1; i <= lines; ++i) text += QStringLiteral("Line %1 of the text\n").arg(i, 3, 10, QChar('0'));
  QTextDocument document;
  // Trimming drops the final newline so the document ends with the last numbered line.
  document.setPlainText(text.trimmed());
  fw::StyledTextPrinter printer(page, document, 540);
  // A new page is started only when text remains after a block, so no blank page trails the last
  // one.
  while (!printer.Eof()) {
    printer.DrawBlock(0, 0, 720);
    if (!printer.Eof()) page.NextPage();
  }
}

void WhenThePrintDialogShows(std::function<void(QPrintDialog&)> act) {
  // The zero-delay timer runs on the next event-loop pass, which is the modal dialog's own loop
  // once it opens; run at once, it would find no dialog yet.
  QTimer::singleShot(0, [act = std::move(act)] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      ADD_FAILURE() << "no print dialog showed";
      return;
    }
    act(*dialog);
    // Cancelling a dialog still open ends its modal loop, so the blocking open call returns.
    if (dialog->isVisible()) dialog->reject();
  });
}

std::unique_ptr<fw::Graphics> UseThePrintDialog(std::function<void(QPrintDialog&)> act) {
  WhenThePrintDialogShows(std::move(act));
  return fw::CurrentServices().printing->OpenPrinterDialog();
}

void ChoosePrinter(QWidget& dialog, const QString& name) {
  if (auto* printers = DialogControl<QComboBox>(dialog, "printers")) {
    // An empty name picks the last entry of the list; a name not found gives -1, failing the test.
    const int entry = name.isEmpty() ? printers->count() - 1 : printers->findText(name);
    EXPECT_GE(entry, 0) << "no printer " << name.toStdString();
    printers->setCurrentIndex(entry);
  }
}

QString ChosenPrinter(QWidget& dialog) {
  auto* printers = DialogControl<QComboBox>(dialog, "printers");
  return printers != nullptr ? printers->currentText() : QString();
}

void ChoosePages(QWidget& dialog, const QString& pages) {
  if (pages.isEmpty()) return;
  // A comma-separated list such as "1,2,4" goes into the Pages field.
  if (pages.contains(QLatin1Char(','))) {
    auto* choice = DialogControl<QRadioButton>(dialog, "pagesRadioButton");
    auto* field = DialogControl<QLineEdit>(dialog, "pagesLineEdit");
    if (choice == nullptr || field == nullptr) return;
    choice->setChecked(true);
    field->setText(pages);
    return;
  }
  // "2-3" splits into two ends, from 2 to 3; a single number like "5" has one end and leaves the
  // dialog as it was.
  const QStringList ends = pages.split(QLatin1Char('-'));
  auto* choice = DialogControl<QRadioButton>(dialog, "printRange");
  auto* from = DialogControl<QSpinBox>(dialog, "from");
  auto* to = DialogControl<QSpinBox>(dialog, "to");
  if (choice == nullptr || from == nullptr || to == nullptr || ends.size() != 2) return;
  choice->setChecked(true);
  from->setValue(ends[0].toInt());
  to->setValue(ends[1].toInt());
}

}  // namespace testing_support
