/*
 * Declares the description window, reached as its single implicit instance through Instance. Each
 * text-area accessor looks its control up by name on every call. Every menu action returns false
 * after showing a window or printing.
 */
#pragma once
#include "framework/Window.h"

namespace ovra {

// The program's purpose and conditions of use, with a bold title; printable.
class DescriptionWnd : public fw::Window {
 public:
  DescriptionWnd() = default;
  static DescriptionWnd& Instance() { return fw::ImplicitInstance<DescriptionWnd>(); }

  fw::TextArea& DescribeFld() const { return ControlAs<fw::TextArea>("DescribeFld"); }
  fw::TextArea& DescribeFld2() const { return ControlAs<fw::TextArea>("DescribeFld2"); }

  void Event_Open() override;
  void Event_Close() override;
  void Event_EnableMenuItems() override;
  bool ControlMenuItem_Action();
  bool AboutMenuItem_Action();
  bool FilePrint_Action();

 protected:
  void Layout() override;
  void CreateControls() override { CreateControls0(); }
  void CreateControls0();
  void AddMenuHandlers(fw::Window& built) override;
};

}  // namespace ovra
