/*
 * Shows the program's description in a 427 by 491 window and prints it. Two text areas cover the
 * window: an empty read-only one and an editable one holding the description text, whose title
 * line is made bold when the window opens. The window enables its three menu items whenever menus
 * are refreshed and disables printing again when it closes. Printing hands the styled text to a
 * page printer one block at a time.
 */
#include "info/DescriptionWnd.h"

#include "app/Menu.h"
#include "framework/Printing.h"
#include "info/AboutWnd.h"
#include "info/DescriptionText.h"
#include "rating/ControlWnd.h"

namespace ovra {
namespace {

// The page the text is laid out on, fixed whatever the printer.
constexpr int64_t kPageWidth = 540;
constexpr int64_t kPageHeight = 648;
// The title has 14 characters, so 14 plus 3 CRs gives 17.
constexpr int64_t kTitleLength = 17;  // the title and the three line ends after it

fw::ControlProps TextAreaProps(int64_t width, int64_t height, bool readOnly, double fontSize,
                               int64_t tabIndex, bool tabStop) {
  fw::ControlProps props;
  // Both text areas start one unit left of and above the window's top-left corner.
  props.left = -1;
  props.top = -1;
  props.width = width;
  props.height = height;
  props.lockRight = props.lockBottom = true;
  props.readOnly = readOnly;
  props.fontSize = fontSize;
  props.tabIndex = tabIndex;
  props.tabStop = tabStop;
  props.hasVerticalScrollbar = true;
  props.textColor = fw::Color{0, 0, 0};
  props.fillColor = fw::Color{255, 255, 255};
  return props;
}

}  // namespace

void DescriptionWnd::Layout() {
  ApplyProperties({.Width = 427, .Height = 491, .Title = "Description", .HasMinimizeButton = true});
}

void DescriptionWnd::CreateControls0() {
  AddControl(fw::ControlKind::TextArea, "DescribeFld").Apply(TextAreaProps(427, 478, true, 0, 0, true));
  fw::ControlProps text = TextAreaProps(429, 476, false, 12, 1, false);
  text.text = kDescriptionText;
  AddControl(fw::ControlKind::TextArea, "DescribeFld2").Apply(text);
}

void DescriptionWnd::AddMenuHandlers(fw::Window& built) {
  auto& self = static_cast<DescriptionWnd&>(built);
  built.AddMenuHandler("ControlMenuItem", [&self] { return self.ControlMenuItem_Action(); });
  built.AddMenuHandler("AboutMenuItem", [&self] { return self.AboutMenuItem_Action(); });
  built.AddMenuHandler("FilePrint", [&self] { return self.FilePrint_Action(); });
}

void DescriptionWnd::Event_Open() {
  DescribeFld2().SetSelStart(0);
  DescribeFld2().SetSelLength(kTitleLength);
  DescribeFld2().SetSelBold(true);
}

// FilePrint is enabled only by this window's EnableMenuItems, so closing turns it off again.
void DescriptionWnd::Event_Close() { FilePrint().SetEnabled(false); }

void DescriptionWnd::Event_EnableMenuItems() {
  ControlMenuItem().SetEnabled(true);
  AboutMenuItem().SetEnabled(true);
  FilePrint().SetEnabled(true);
}

bool DescriptionWnd::ControlMenuItem_Action() {
  ControlWnd::Instance().Show();
  return false;
}

bool DescriptionWnd::AboutMenuItem_Action() {
  AboutWnd::Instance().Show();
  return false;
}

bool DescriptionWnd::FilePrint_Action() {
  auto page = fw::OpenPrinterDialog();
  // When the dialog yields no page, nothing is printed.
  if (!page) return false;
  // Text is wrapped to 540 minus 48, that is 492 units.
  auto printer = DescribeFld2().StyledTextPrinter(*page, kPageWidth - 48);
  while (!printer->Eof()) {
    printer->DrawBlock(36, 36, kPageHeight - 48);
    // A new page is started only while text remains, so no blank page follows the last block. Each
    // block starts at 36, 36 and is at most 648 minus 48, that is 600, high.
    if (!printer->Eof()) page->NextPage();
  }
  return false;
}

}  // namespace ovra
