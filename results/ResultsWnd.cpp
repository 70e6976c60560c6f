#include "results/ResultsWnd.h"

#include "app/App.h"
#include "framework/Dates.h"
#include "framework/Dispatch.h"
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
  int64_t left, top, width, height;
  bool lockLeft, lockTop, lockRight, lockBottom;
  int64_t tabIndex;
  bool tabStop;
  const char* caption;
  const char* font;
  double fontSize;
};

constexpr ControlRow kControls[] = {
    {fw::ControlKind::PushButton, "CloseBtn", 15, 462, 70, 30, true, false, false, true, 0, true, "Close",
     "System", 12},
    {fw::ControlKind::PushButton, "PrintBtn", 414, 462, 70, 30, false, false, true, true, 1, true, "Print",
     "System", 12},
    {fw::ControlKind::TextArea, "ResultsFld", -1, -1, 502, 450, true, true, true, true, 2, false, "",
     "Courier", 11},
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
  fw::WindowProps props;
  props.Width = 500;
  props.Height = 500;
  props.MinimumWidth = 64;
  props.MinimumHeight = 64;
  props.MaximumWidth = 32000;
  props.MaximumHeight = 32000;
  props.Type = 0;
  props.Title = "OVRA Results";
  props.HasCloseButton = false;
  props.HasMaximizeButton = false;
  props.HasMinimizeButton = false;
  props.HasFullScreenButton = false;
  props.Resizeable = true;
  props.Visible = true;
  props.HasBackgroundColor = true;
  props.BackgroundColor = fw::Color{255, 255, 255};
  props.MenuBarVisible = true;
  ApplyProperties(props);
}

void ResultsWnd::CreateControls0() {
  for (const ControlRow& row : kControls) {
    fw::ControlProps props;
    props.left = row.left;
    props.top = row.top;
    props.width = row.width;
    props.height = row.height;
    props.lockLeft = row.lockLeft;
    props.lockTop = row.lockTop;
    props.lockRight = row.lockRight;
    props.lockBottom = row.lockBottom;
    props.tabIndex = row.tabIndex;
    props.tabStop = row.tabStop;
    props.text = row.caption;
    props.fontName = row.font;
    props.fontSize = row.fontSize;
    props.hasVerticalScrollbar = true;
    props.textColor = fw::Color{0, 0, 0};
    AddControl(row.kind, row.name).Apply(props);
  }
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

void ResultsWnd::CloseBtn_Action() {
  if (App::Instance().dirty == "yes" &&
      fw::MsgBox("Close window and lose all text?", fw::kYesNoQuestion, "") != fw::kYes)
    return;
  ResultsWnd::Instance().Close();
  ControlWnd::Instance().Show();
}

void ResultsWnd::PrintBtn_Action() {
  if (App::Instance().dirty == "no") {
    fw::MsgBox("Nothing to print.");
    return;
  }
  if (auto page = fw::OpenPrinterDialog()) {
    auto printer = ResultsFld().StyledTextPrinter(*page, kBlockWidth);
    while (!printer->Eof()) {
      printer->DrawBlock(0, 0, kBlockHeight);
      if (!printer->Eof()) page->NextPage();
    }
  }
  App::Instance().dirty = "no";
}

}  // namespace ovra
