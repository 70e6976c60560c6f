#pragma once
#include "framework/Window.h"

namespace ovra {

// The rating window: the case is entered here. Created once, on the hand-over
// from the about window; closing it ends the program.
class ControlWnd : public fw::Window {
 public:
  ControlWnd() = default;
  static ControlWnd& Instance() { return fw::ImplicitInstance<ControlWnd>(); }

  void Event_Open() override;
  void Event_Activate() override;
  void Event_Close() override;
  void Event_EnableMenuItems() override;
  bool DescriptionMenuItem_Action();
  bool AboutMenuItem_Action();
  bool AboutKEZ_Action();

 protected:
  void Layout() override;
  void CreateControls() override { CreateControls0(); }
  void CreateControls0();
  void AddMenuHandlers(fw::Window& built) override;
};

}  // namespace ovra
