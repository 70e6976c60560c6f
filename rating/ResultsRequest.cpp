#include <numeric>

#include "app/App.h"
#include "framework/Dispatch.h"
#include "rating/ControlWnd.h"
#include "results/ResultsWnd.h"

namespace ovra {
namespace {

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
  const ReportedCase now = CurrentCase();
  const int64_t items = std::accumulate(now.marks.begin(), now.marks.end(), int64_t{0});
  if (items < 1 &&
      fw::MsgBox("Zero items endorsed. Is this a correct score?", fw::kYesNoQuestion, "") != fw::kYes)
    return;
  if (ResultsWnd* open = fw::OpenInstance<ResultsWnd>()) {
    // One results window: a report of another case gives way to the new one,
    // unless the user keeps it.
    if (now == reported_ || !open->CloseReport()) {
      open->Show();
      return;
    }
  }
  reported_ = now;
  ResultsWnd::Instance().Show();
}

ControlWnd::ReportedCase ControlWnd::CurrentCase() {
  ReportedCase now{.sex = App::Instance().sex, .age = App::Instance().age, .name = App::Instance().name};
  for (int64_t i = 1; i <= kItemCount; ++i)
    now.marks.at(static_cast<size_t>(i - 1)) = App::Instance().score(i);
  return now;
}

}  // namespace ovra
