#include "framework/PrintDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageRanges>
#include <QPrintDialog>
#include <QSpinBox>

namespace fw {
namespace {

// The dialog's own controls for copies, collation and the page order, found
// by the names the toolkit gives them. A file has one copy, first page first.
void OfferWhatTheOutputMakes(QPrintDialog& dialog, const QPrinter& printer) {
  const bool file = printer.outputFormat() != QPrinter::NativeFormat;
  if (auto* copies = dialog.findChild<QSpinBox*>(QStringLiteral("copies"))) {
    if (file) copies->setValue(1);
    copies->setEnabled(!file);
  }
  if (auto* collate = dialog.findChild<QCheckBox*>(QStringLiteral("collate"))) collate->setEnabled(!file);
  if (auto* reverse = dialog.findChild<QCheckBox*>(QStringLiteral("reverse"))) {
    if (file) reverse->setChecked(false);
    reverse->setEnabled(!file);
  }
}

// Brings the offer up to date as the dialog shows, after the dialog has
// filled its controls from the printer again.
class OfferOnShow : public QObject {
 public:
  OfferOnShow(QPrintDialog& dialog, const QPrinter& printer)
      : QObject(&dialog), dialog_(dialog), printer_(printer) {
    dialog.installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &dialog_ && event->type() == QEvent::Show) OfferWhatTheOutputMakes(dialog_, printer_);
    return false;
  }

 private:
  QPrintDialog& dialog_;
  const QPrinter& printer_;
};

// The toolkit asks the print server for the odd or even pages of what it gets,
// and swaps the two where the range starts on an even page. The layer picks
// them itself by the printout's own page numbers, so the job options carry
// the page set as the user chose it. The dialog offers it for a printer only.
void TakePageSetAsChosen(const QPrintDialog& dialog, QPrinter& printer) {
  const auto* pageSet = dialog.findChild<QComboBox*>(QStringLiteral("pageSetCombo"));
  const QVariant held = printer.printEngine()->property(kServerJobOptions);
  if (pageSet == nullptr || !held.isValid()) return;
  QStringList options = held.toStringList();
  for (qsizetype i = 0; i + 1 < options.size();) {
    if (options[i] == QLatin1String("page-set"))
      options.remove(i, 2);
    else
      i += 2;
  }
  // All, odd, even, in the toolkit's order.
  const int chosen = pageSet->isEnabled() ? pageSet->currentIndex() : 0;
  if (chosen == 1) options << QStringLiteral("page-set") << QStringLiteral("odd");
  if (chosen == 2) options << QStringLiteral("page-set") << QStringLiteral("even");
  printer.printEngine()->setProperty(kServerJobOptions, options);
}

}  // namespace

DialogPrinter::DialogPrinter() : QPrinter(QPrinter::HighResolution) {}

bool DialogPrinter::setPageLayout(const QPageLayout& layout) {
  if (QPrinter::setPageLayout(layout)) return true;
  const bool paper = setPageSize(layout.pageSize());
  setPageOrientation(layout.orientation());
  return paper;
}

std::unique_ptr<QPrintDialog> MakePrintDialog(QPrinter& printer) {
  auto dialog = std::make_unique<QPrintDialog>(&printer, nullptr);
  QPrintDialog* shown = dialog.get();
  // The dialog switches the printer's output with the chosen entry first.
  if (auto* printers = shown->findChild<QComboBox*>(QStringLiteral("printers")))
    QObject::connect(printers, &QComboBox::currentIndexChanged, shown,
                     [shown, &printer] { OfferWhatTheOutputMakes(*shown, printer); });
  // Print checks the Pages field against the printer's page ranges, which
  // the dialog sets only after that check: each edit sets them, so that a
  // good text passes and a bad one is still refused.
  if (auto* pages = shown->findChild<QLineEdit*>(QStringLiteral("pagesLineEdit")))
    QObject::connect(pages, &QLineEdit::textChanged, shown, [&printer](const QString& text) {
      printer.setPageRanges(QPageRanges::fromString(text));
    });
  QObject::connect(shown, &QDialog::accepted, shown,
                   [shown, &printer] { TakePageSetAsChosen(*shown, printer); });
  new OfferOnShow(*shown, printer);  // owned by the dialog
  return dialog;
}

}  // namespace fw
