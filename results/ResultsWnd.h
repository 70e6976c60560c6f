#pragma once
#include "framework/Window.h"

namespace ovra {

// The report window. (Its report comes with the scoring.)
class ResultsWnd : public fw::Window {
 public:
  ResultsWnd() = default;
  static ResultsWnd& Instance() { return fw::ImplicitInstance<ResultsWnd>(); }

 protected:
  void Layout() override;
};

}  // namespace ovra
