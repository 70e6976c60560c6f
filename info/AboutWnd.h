#pragma once
#include <string>

#include "framework/Window.h"

namespace ovra {

// The start-up splash and About box: hands over to the rating window after
// four seconds, or at once on a key or a click. Never closed, only hidden.
class AboutWnd : public fw::Window {
 public:
  AboutWnd() = default;
  static AboutWnd& Instance() { return fw::ImplicitInstance<AboutWnd>(); }

  fw::Label& StaticText5() const { return ControlAs<fw::Label>("StaticText5"); }
  fw::Canvas& Canvas3() const { return ControlAs<fw::Canvas>("Canvas3"); }
  fw::Timer& Timer1() const { return ControlAs<fw::Timer>("Timer1"); }
  fw::Canvas& Canvas1() const { return ControlAs<fw::Canvas>("Canvas1"); }

  void Timer1_Action(fw::Timer& timer);
  bool Event_KeyDown(const std::string& key) override;
  bool Event_MouseDown(int64_t x, int64_t y) override;
  bool AboutMenuItem_Action();

 protected:
  void Layout() override;
  void CreateControls() override { CreateControls0(); }
  void CreateControls0();
  void AddMenuHandlers(fw::Window& built) override;

 private:
  void HandOver();
};

}  // namespace ovra
