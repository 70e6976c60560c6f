#include "info/AboutWnd.h"

#include "app/Credits.h"
#include "app/Pictures.h"
#include "rating/ControlWnd.h"

namespace ovra {
namespace {

constexpr fw::Color kWhite{255, 255, 255};
constexpr fw::Color kGreen{0, 128, 0};

// No title and no title-bar buttons: a plain white box.
const fw::WindowProps kLayout{.Width = 325,
                              .Height = 200,
                              .Type = 2,
                              .Title = "",
                              .HasCloseButton = false,
                              .Resizeable = false,
                              .HasBackgroundColor = true,
                              .BackgroundColor = kWhite};

// Sets only position, size and tab order; every other property keeps its ControlProps default.
fw::ControlProps Placed(int64_t left, int64_t top, int64_t width, int64_t height, int64_t tabIndex) {
  fw::ControlProps props;
  props.left = left;
  props.top = top;
  props.width = width;
  props.height = height;
  props.tabIndex = tabIndex;
  return props;
}

}  // namespace

void AboutWnd::Layout() { ApplyProperties(kLayout); }

void AboutWnd::CreateControls0() {
  // Top 175 plus height 21 ends at 196, just inside the 200-high window.
  fw::ControlProps label = Placed(0, 175, 325, 21, 0);
  label.text = kCopyrightLine;
  label.textAlignment = 2;
  label.textColor = kGreen;
  label.fontSize = 11;
  label.lockRight = label.lockBottom = true;
  AddControl(fw::ControlKind::Label, "StaticText5").Apply(label);

  AddControl(fw::ControlKind::Canvas, "Canvas3");
  Canvas3().SetBackdrop(OVRAsmall());
  fw::ControlProps banner = Placed(25, 26, 275, 39, 2);
  banner.allowFocus = false;
  banner.lockRight = banner.lockBottom = true;
  Canvas3().Apply(banner);

  AddControl(fw::ControlKind::Timer, "Timer1");
  Timer1().SetRunMode(1);
  // A period of 4000 ms gives the four-second hand-over.
  Timer1().SetPeriod(4000);
  // The lambda looks Timer1 up by name when it fires, not when it is bound.
  Timer1().Action = [this] { Timer1_Action(Timer1()); };

  AddControl(fw::ControlKind::Canvas, "Canvas1");
  Canvas1().SetBackdrop(Icon64());
  fw::ControlProps icon = Placed(130, 84, 64, 64, 3);
  icon.allowFocus = false;
  // Left 130 plus half of 64 puts the icon's centre at 162, the middle of the 325-wide window.
  Canvas1().Apply(icon);
}

void AboutWnd::AddMenuHandlers(fw::Window& built) {
  auto& self = static_cast<AboutWnd&>(built);
  built.AddMenuHandler("AboutMenuItem", [&self] { return self.AboutMenuItem_Action(); });
}

void AboutWnd::Timer1_Action(fw::Timer&) { ControlWnd::Instance().Show(); }

void AboutWnd::HandOver() {
  AboutWnd::Instance().Hide();
  ControlWnd::Instance().Show();
}

bool AboutWnd::Event_KeyDown(const std::string&) {
  HandOver();
  return false;
}

bool AboutWnd::Event_MouseDown(int64_t, int64_t) {
  HandOver();
  return false;
}

bool AboutWnd::AboutMenuItem_Action() {
  AboutWnd::Instance().Show();
  return false;
}

}  // namespace ovra
