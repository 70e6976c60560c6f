#pragma once
#include "framework/Window.h"

namespace ovra {

// The report of one request for results. Creating the window computes the
// report; it can then be printed once, copied, and closed.
class ResultsWnd : public fw::Window {
 public:
  ResultsWnd() = default;
  static ResultsWnd& Instance() { return fw::ImplicitInstance<ResultsWnd>(); }

  fw::PushButton& CloseBtn() const { return ControlAs<fw::PushButton>("CloseBtn"); }
  fw::PushButton& PrintBtn() const { return ControlAs<fw::PushButton>("PrintBtn"); }
  fw::TextArea& ResultsFld() const { return ControlAs<fw::TextArea>("ResultsFld"); }

  void CloseBtn_Action();
  // Closes the window, asking first while the report is unprinted. Returns
  // whether it closed: the user may keep the report.
  bool CloseReport();
  void PrintBtn_Action();
  bool EditCopy_Action();
  void Event_Open() override;

 protected:
  void Layout() override;
  void CreateControls() override { CreateControls0(); }
  void CreateControls0();
  void AddMenuHandlers(fw::Window& built) override;
};

}  // namespace ovra
