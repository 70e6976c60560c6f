#pragma once
#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <vector>

#include "app/App.h"
#include "rating/ControlWnd.h"
#include "tests/support/Driver.h"

namespace testing_support {

// The program after the splash has handed over to the rating window.
class RatingTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    AdvanceClock(4000);
  }
  ovra::ControlWnd& window() { return ovra::ControlWnd::Instance(); }
  ovra::App& app() { return ovra::App::Instance(); }
  std::string Box(int k) { return "CheckBox" + std::to_string(k); }

  // Presses "Enter Data" and steps down to situation s.
  void ShowSituation(int s) {
    PressButton(window(), "EnterBtn");
    for (int i = 1; i < s; ++i) PressBevelButton(window(), "DownBtn");
  }

  std::vector<std::string> VisibleControls() {
    std::vector<std::string> names;
    for (const auto& control : window().Controls())
      if (control->Widget()->isVisible()) names.push_back(control->Name());
    return names;
  }

  // The boxes on screen against the marks of the situation in p.
  void ExpectBoxesShowMarks() {
    const int64_t first = app().qpoint(app().p, 1);
    const int64_t last = app().qpoint(app().p, 2);
    for (int k = 1; k <= 8; ++k) {
      const int64_t item = first + k - 1;
      if (item > last) continue;
      EXPECT_EQ(window().ControlAs<fw::CheckBox>(Box(k)).Value(), app().score(item) == 1)
          << "situation " << app().p << ", box " << k;
    }
  }

  int64_t MarkedItems() {
    int64_t marked = 0;
    for (int64_t i = 1; i <= 156; ++i) marked += app().score(i);
    return marked;
  }
};

}  // namespace testing_support
