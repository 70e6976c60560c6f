/*
 * Drives the real windows to enter a case as a user would. EnterCase needs the rating window, so
 * it first hands over from the about window if needed. It then sets sex, age and name and walks
 * all 29 situations, ticking the check box for each marked item. RunCase adds the calculate step
 * and reads the report from the results window.
 */
#include "tests/support/Case.h"

#include <algorithm>

#include "app/App.h"
#include "info/AboutWnd.h"
#include "rating/ControlWnd.h"
#include "results/ResultsWnd.h"
#include "tests/support/Driver.h"

namespace testing_support {

void EnterCase(const CaseInput& input) {
  // A space in the about window opens the rating window when it isn't open yet.
  if (fw::OpenInstance<ovra::ControlWnd>() == nullptr) PressKeyIn(ovra::AboutWnd::Instance(), ' ');
  ovra::ControlWnd& rating = ovra::ControlWnd::Instance();
  PressButton(rating, "EnterBtn");
  PickRow(rating, "SexPopupMenu", input.sex);
  // Row 0 of the age menu is age 5, so age 10 is row 5.
  PickRow(rating, "AgePopupMenu", input.age - 5);
  TypeText(rating, "NameFld", input.name);
  ovra::App& app = ovra::App::Instance();
  for (int64_t situation = 1; situation <= 29; ++situation) {
    // qpoint gives each situation's first and last item. Boxes are numbered from 1 within a
    // situation, so the item two past the first one is CheckBox3.
    for (int64_t item = app.qpoint(situation, 1); item <= app.qpoint(situation, 2); ++item) {
      if (std::find(input.items.begin(), input.items.end(), item) == input.items.end()) continue;
      ClickCheckBox(rating, "CheckBox" + std::to_string(item - app.qpoint(situation, 1) + 1));
    }
    PressBevelButton(rating, "DownBtn");  // the 29th press comes back to situation 1
  }
}

std::string RunCase(const CaseInput& input) {
  EnterCase(input);
  // Queued before the press so the scripted message service has an answer for the question raised
  // when nothing is marked; the header calls this answering Yes.
  if (input.items.empty()) Scripted().messages->answers.push_back(6);
  PressButton(ovra::ControlWnd::Instance(), "CalculateBtn");
  ovra::ResultsWnd* results = fw::OpenInstance<ovra::ResultsWnd>();
  // If no results window opens, the test records a failure and gets an empty report.
  if (results == nullptr) {
    ADD_FAILURE() << "no results window";
    return {};
  }
  return results->ResultsFld().Text();
}

}  // namespace testing_support
