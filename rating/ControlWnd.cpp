#include "rating/ControlWnd.h"

#include "app/App.h"
#include "app/Menu.h"
#include "framework/Application.h"
#include "info/AboutWnd.h"
#include "info/DescriptionWnd.h"
#include "rating/Wording.h"
#include "tables/Loader.h"

namespace ovra {

void ControlWnd::Layout() {
  fw::WindowProps props;
  props.Width = 520;
  props.Height = 500;
  props.MinimumWidth = 64;
  props.MinimumHeight = 64;
  props.MaximumWidth = 500;
  props.MaximumHeight = 500;
  props.Type = 0;
  props.Title = "OVRA";
  props.HasCloseButton = true;
  props.HasMaximizeButton = false;
  props.HasMinimizeButton = false;
  props.HasFullScreenButton = false;
  props.Resizeable = false;
  props.Visible = true;
  props.HasBackgroundColor = true;
  props.BackgroundColor = fw::Color{255, 255, 255};
  props.MenuBarVisible = true;
  ApplyProperties(props);
}

void ControlWnd::CreateControls0() {}

void ControlWnd::AddMenuHandlers(fw::Window& built) {
  auto& self = static_cast<ControlWnd&>(built);
  built.AddMenuHandler("DescriptionMenuItem", [&self] { return self.DescriptionMenuItem_Action(); });
  built.AddMenuHandler("AboutMenuItem", [&self] { return self.AboutMenuItem_Action(); });
  built.AddMenuHandler("AboutKEZ", [&self] { return self.AboutKEZ_Action(); });
}

void ControlWnd::Event_Open() { tables::Load(); }

void ControlWnd::Event_Activate() {
  AboutWnd::Instance().Hide();
  for (int64_t n = 1; n <= 156; ++n) App::Instance().ovra(n) = kItemTexts[static_cast<size_t>(n)];
  for (int64_t k = 1; k <= 6; ++k) App::Instance().sit(k) = kSectionHeadings[static_cast<size_t>(k)];
  for (int64_t s = 1; s <= 29; ++s) App::Instance().q(s) = kQuestions[static_cast<size_t>(s)];
}

void ControlWnd::Event_Close() { fw::Quit(0); }

void ControlWnd::Event_EnableMenuItems() {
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

}  // namespace ovra
