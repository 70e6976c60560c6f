#pragma once
// The print dialog as the layer shows it. Only framework/ and its tests use this.
#include <QPrintEngine>
#include <QPrinter>
#include <memory>

class QPrintDialog;

namespace fw {

// The print server's job options, name and value in turn, as the toolkit's
// printer keeps them under this key of its own; a PDF file has none.
constexpr auto kServerJobOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The printer the print dialog sets up. The dialog hands its page layout
// over with the margins rounded to whole points, and a printer whose own
// margins are not whole points refuses it as narrower than they are; the
// paper the dialog showed is then taken all the same, with the printer's own
// margins. The page's margins and side are the layer's anyway.
class DialogPrinter : public QPrinter {
 public:
  DialogPrinter();
  bool setPageLayout(const QPageLayout& layout) override;
};

// The print dialog for the printer, with no parent window. Copies and the
// last page first are offered where the output makes them, on a printer, and
// not for a PDF file.
std::unique_ptr<QPrintDialog> MakePrintDialog(QPrinter& printer);

}  // namespace fw
