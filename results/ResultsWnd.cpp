#include "results/ResultsWnd.h"

#include "app/App.h"
#include "framework/Dates.h"
#include "framework/Dispatch.h"
#include "framework/EventLoop.h"
#include "framework/Printing.h"
#include "rating/ControlWnd.h"
#include "scoring/Report.h"

namespace ovra {
namespace {

// The printed block: the page context's whole printable area.
constexpr int64_t kBlockWidth = 540;
constexpr int64_t kBlockHeight = 720;

struct ControlRow {
  fw::ControlKind kind;
  const char* name;
  fw::ControlProps props;
};

const ControlRow kControls[] = {
    {fw::ControlKind::PushButton,
     "CloseBtn",
     {.left = 15,
      .top = 462,
      .width = 70,
      .height = 30,
      .tabIndex = 0,
      .lockTop = false,
      .lockBottom = true,
      .text = "Close",
      .fontSize = 12}},
    {fw::ControlKind::PushButton,
     "PrintBtn",
     {.left = 414,
      .top = 462,
      .width = 70,
      .height = 30,
      .tabIndex = 1,
      .lockLeft = false,
      .lockTop = false,
      .lockRight = true,
      .lockBottom = true,
      .text = "Print",
      .fontSize = 12}},
    {fw::ControlKind::TextArea,
     "ResultsFld",
     {.left = -1,
      .top = -1,
      .width = 502,
      .height = 450,
      .tabIndex = 2,
      .tabStop = false,
      .lockRight = true,
      .lockBottom = true,
      .fontName = "Courier",
      .fontSize = 11,
      .textColor = fw::Color{0, 0, 0},
      .fillColor = fw::Color{255, 255, 255},
      .hasVerticalScrollbar = true}},
};

// Shows the report in the text area as each statement writes it, so that a
// failure part-way leaves the text written so far.
class AreaSink : public scoring::ReportSink {
 public:
  explicit AreaSink(fw::TextArea& area) : area_(area) {}
  void Store(const std::string& whole) override { area_.SetText(whole); }
  void Append(const std::string& piece) override { area_.AppendText(piece); }

 private:
  fw::TextArea& area_;
};

}  // namespace

void ResultsWnd::Layout() {
  // No title-bar buttons: Close is the only way out.
  ApplyProperties({.Width = 500,
                   .Height = 500,
                   .Title = "OVRA Results",
                   .HasCloseButton = false,
                   .HasBackgroundColor = true,
                   .BackgroundColor = fw::Color{255, 255, 255}});
}

void ResultsWnd::CreateControls0() {
  for (const ControlRow& row : kControls) AddControl(row.kind, row.name).Apply(row.props);
  CloseBtn().Action = [this] { CloseBtn_Action(); };
  PrintBtn().Action = [this] { PrintBtn_Action(); };
}

void ResultsWnd::AddMenuHandlers(fw::Window& built) {
  auto& self = static_cast<ResultsWnd&>(built);
  built.AddMenuHandler("EditCopy", [&self] { return self.EditCopy_Action(); });
}

// The layer's own Copy of the focused text area does the work.
bool ResultsWnd::EditCopy_Action() { return false; }

void ResultsWnd::Event_Open() {
  App::Instance().dirty = "yes";
  AreaSink sink(ResultsFld());
  scoring::WriteReport(sink, fw::Date().ShortDate());
}

bool ResultsWnd::CloseReport() {
  if (App::Instance().dirty == "yes" &&
      fw::MsgBox("Close window and lose all text?", fw::kYesNoQuestion, "") != fw::kYes)
    return false;
  Close();
  return true;
}

void ResultsWnd::CloseBtn_Action() {
  if (CloseReport()) ControlWnd::Instance().Show();
}

void ResultsWnd::PrintBtn_Action() {
  if (App::Instance().dirty == "no") {
    fw::MsgBox("Nothing to print.");
    return;
  }
  auto page = fw::OpenPrinterDialog();
  // Cancelled: nothing reached the paper, so the report is still unprinted.
  if (!page) return;
  auto printer = ResultsFld().StyledTextPrinter(*page, kBlockWidth);
  while (!printer->Eof()) {
    printer->DrawBlock(0, 0, kBlockHeight);
    if (!printer->Eof()) page->NextPage();
    // A long report keeps the windows painted; input waits, so no second print starts.
    fw::YieldToEventLoop();
  }
  // No page of the report among those chosen (past its end, or odd or even
  // ones it does not have) leaves it unprinted, as a cancel does.
  if (page->PrintsNothing()) return;
  App::Instance().dirty = "no";
}

}  // namespace ovra
