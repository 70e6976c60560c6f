/*
 * Builds the rating window from the control table and connects its menu items and window events.
 * Building makes one pass over the table rows. Opening loads the tables, and each activation hides
 * the about window and copies item texts, section headings and questions into the application
 * object. Closing quits the program, and the menu items and the "?" button open the description or
 * about window.
 */
#include "rating/ControlWnd.h"

#include "app/App.h"
#include "app/Menu.h"
#include "framework/Application.h"
#include "info/AboutWnd.h"
#include "info/DescriptionWnd.h"
#include "rating/ControlWndLayout.h"
#include "rating/Wording.h"
#include "tables/Loader.h"

namespace ovra {
namespace {

void AttachPicture(fw::Control& control, std::shared_ptr<fw::Picture> picture) {
  // Canvases take the picture as a backdrop and bevel buttons take it as an icon; other kinds
  // ignore it.
  if (auto* canvas = dynamic_cast<fw::Canvas*>(&control)) canvas->SetBackdrop(std::move(picture));
  if (auto* button = dynamic_cast<fw::BevelButton*>(&control)) button->SetIcon(std::move(picture));
}

}  // namespace

void ControlWnd::Layout() { ApplyProperties(RatingWindowProps()); }

void ControlWnd::CreateControls0() {
  for (const ControlRow& row : RatingControls()) {
    // Rows are made in table order, so box exists before the rows that name it as parent, and each
    // control exists before its binder looks it up by name.
    fw::Control& control = AddControl(row.kind, row.name, row.parent);
    // A missing picture is no error: the control simply shows none.
    if (row.picture != nullptr) AttachPicture(control, row.picture());
    control.Apply(InitialProps(row));
    if (row.bind != nullptr) row.bind(*this, row.name);
  }
}

void ControlWnd::AddMenuHandlers(fw::Window& built) {
  auto& self = dynamic_cast<ControlWnd&>(built);
  built.AddMenuHandler("DescriptionMenuItem", [&self] { return self.DescriptionMenuItem_Action(); });
  built.AddMenuHandler("AboutMenuItem", [&self] { return self.AboutMenuItem_Action(); });
  built.AddMenuHandler("AboutKEZ", [&self] { return self.AboutKEZ_Action(); });
}

void ControlWnd::Event_Open() { tables::Load(); }

void ControlWnd::Event_Activate() {
  AboutWnd::Instance().Hide();
  // Indices start at 1, so element 0 of each text table is never read.
  for (int64_t n = 1; n <= 156; ++n) App::Instance().ovra(n) = kItemTexts[static_cast<size_t>(n)];
  for (int64_t k = 1; k <= 6; ++k) App::Instance().sit(k) = kSectionHeadings[static_cast<size_t>(k)];
  for (int64_t s = 1; s <= 29; ++s) App::Instance().q(s) = kQuestions[static_cast<size_t>(s)];
}

// Nothing is saved: the case lives in memory only.
void ControlWnd::Event_Close() { fw::Quit(0); }

void ControlWnd::Event_EnableMenuItems() {
  // This is the rating window itself, so its own menu item stays disabled.
  ControlMenuItem().SetEnabled(false);
  DescriptionMenuItem().SetEnabled(true);
  AboutMenuItem().SetEnabled(true);
  AboutKEZ().SetEnabled(true);
}

bool ControlWnd::DescriptionMenuItem_Action() {
  DescriptionWnd::Instance().Show();
  return false;
}

bool ControlWnd::AboutMenuItem_Action() {
  AboutWnd::Instance().Show();
  return false;
}

bool ControlWnd::AboutKEZ_Action() {
  AboutWnd::Instance().Show();
  return false;
}

void ControlWnd::PCbtn_Action(fw::PushButton&) { DescriptionWnd::Instance().Show(); }

}  // namespace ovra
