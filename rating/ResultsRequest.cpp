#include "app/App.h"
#include "framework/Dispatch.h"
#include "rating/ControlWnd.h"
#include "results/ResultsWnd.h"

namespace ovra {
namespace {

constexpr int64_t kItems = 156;
constexpr int64_t kYoungest = 5;
constexpr int64_t kOldest = 17;

}  // namespace

// Checks the case before the results window computes its report; the first
// failing check ends the request.
void ControlWnd::CalculateBtn_Action(fw::PushButton&) {
  if (App::Instance().sex < 0 || App::Instance().sex > 1) {
    fw::MsgBox("Please select the sex of the student before proceeding.");
    return;
  }
  if (App::Instance().age < kYoungest || App::Instance().age > kOldest) {
    fw::MsgBox("Please select the age of the student before proceeding.");
    return;
  }
  int64_t items = 0;
  for (int64_t i = 1; i <= kItems; ++i) items += App::Instance().score(i);
  if (items < 1 &&
      fw::MsgBox("Zero items endorsed. Is this a correct score?", fw::kYesNoQuestion, "") != fw::kYes)
    return;
  ResultsWnd::Instance().Show();
}

}  // namespace ovra
