#include <array>

#include "app/App.h"
#include "rating/ControlWnd.h"

// One situation of the form on screen at a time; the boxes are only a view of
// the marks in the case record.
namespace ovra {
namespace {

constexpr int64_t kAlwaysShown = 3;  // every situation has at least three items
constexpr int64_t kSituations = 29;

}  // namespace

fw::CheckBox& ControlWnd::Box(int64_t k) const {
  static constexpr std::array<fw::CheckBox& (ControlWnd::*)() const, kBoxCount> kAccessors = {
      &ControlWnd::CheckBox1, &ControlWnd::CheckBox2, &ControlWnd::CheckBox3, &ControlWnd::CheckBox4,
      &ControlWnd::CheckBox5, &ControlWnd::CheckBox6, &ControlWnd::CheckBox7, &ControlWnd::CheckBox8};
  return (this->*kAccessors.at(static_cast<size_t>(k - 1)))();
}

void ControlWnd::UntickBoxes() const {
  for (int64_t k = 1; k <= kBoxCount; ++k) Box(k).SetValue(false);
}

void ControlWnd::display() {
  ControlWnd::Instance().NewBtn().SetEnabled(true);
  ControlWnd::Instance().CalculateBtn().SetEnabled(true);
  DownBtn().SetVisible(true);
  UpBtn().SetVisible(true);
  box().SetVisible(true);
  const int64_t s = App::Instance().p;
  sitFld().SetVisible(true);
  sitFld().SetEnabled(true);
  sitFld().SetText(App::Instance().sit(App::Instance().sitpoint(s)));
  qFld().SetVisible(true);
  qFld().SetEnabled(true);
  qFld().SetText(App::Instance().q(s));
  const int64_t first = App::Instance().qpoint(s, 1);
  const int64_t last = App::Instance().qpoint(s, 2);
  for (int64_t k = 1; k <= kBoxCount; ++k) {
    const int64_t item = first + k - 1;
    fw::CheckBox& check = Box(k);
    if (k > kAlwaysShown && item > last) {
      check.SetVisible(false);
      continue;
    }
    check.SetEnabled(true);
    check.SetVisible(true);
    check.SetCaption(App::Instance().ovra(item));
    if (App::Instance().score(item) == 1) check.SetValue(true);
  }
}

void ControlWnd::EnterBtn_Action(fw::PushButton&) {
  SexText().SetVisible(true);
  AgeText().SetVisible(true);
  SexPopupMenu().SetVisible(true);
  AgePopupMenu().SetVisible(true);
  NameFld().SetVisible(true);
  NameText().SetVisible(true);
  UntickBoxes();
  App::Instance().p = 1;
  display();
}

// Runs on the press, before the box toggles (by mouse or by key), so the mark
// recorded is the state the box takes.
bool ControlWnd::RecordMark(int64_t k) const {
  const int64_t item = App::Instance().qpoint(App::Instance().p, 1) + k - 1;
  App::Instance().score(item) = Box(k).Value() ? 0 : 1;
  return false;
}

bool ControlWnd::UpBtn_MouseDown(fw::BevelButton&, int64_t, int64_t) {
  UntickBoxes();
  App::Instance().p = App::Instance().p - 1;
  if (App::Instance().p < 1) App::Instance().p = kSituations;
  display();
  return false;
}

// Wrapping past the last situation shows the stop sign until the next step down.
bool ControlWnd::DownBtn_MouseDown(fw::BevelButton&, int64_t, int64_t) {
  UntickBoxes();
  stopCanvas().SetVisible(false);
  App::Instance().p = App::Instance().p + 1;
  if (App::Instance().p > kSituations) {
    App::Instance().p = 1;
    stopCanvas().SetVisible(true);
  }
  display();
  return false;
}

}  // namespace ovra
