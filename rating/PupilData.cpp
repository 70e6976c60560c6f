#include "app/App.h"
#include "framework/Dispatch.h"
#include "framework/Text.h"
#include "rating/ControlWnd.h"

// The pupil's sex, age and name go into the case record as the user enters
// them; "New" erases the whole case.
namespace ovra {
namespace {

constexpr const char* kSexRows = "Male,Female";
constexpr const char* kAgeRows = "5,6,7,8,9,10,11,12,13,14,15,16,17";
constexpr int64_t kYoungestAge = 5;  // the age of the first row
constexpr int64_t kNoSex = 99;
constexpr int64_t kNoAge = 0;
constexpr int64_t kItems = 156;

void FillRows(fw::PopupMenu& menu, const std::string& list) {
  const int64_t count = fw::CountFields(list, ",");
  for (int64_t field = 1; field <= count; ++field) menu.AddRow(fw::NthField(list, ",", field));
}

}  // namespace

void ControlWnd::SexPopupMenu_Open(fw::PopupMenu& menu) {
  FillRows(menu, kSexRows);
  App::Instance().sex = kNoSex;
}

void ControlWnd::AgePopupMenu_Open(fw::PopupMenu& menu) { FillRows(menu, kAgeRows); }

void ControlWnd::SexPopupMenu_Change(fw::PopupMenu& menu) { App::Instance().sex = menu.ListIndex(); }

void ControlWnd::AgePopupMenu_Change(fw::PopupMenu& menu) {
  App::Instance().age = menu.ListIndex() + kYoungestAge;
}

void ControlWnd::NameFld_TextChange(fw::TextField& field) { App::Instance().name = field.Text(); }

void ControlWnd::NewBtn_Action(fw::PushButton&) {
  // Only a plain Yes erases: whatever else closes the question keeps the case.
  if (fw::MsgBox("Erase all current information?", fw::kYesNoQuestion, "") != fw::kYes) return;
  App::Instance().sex = kNoSex;
  App::Instance().age = kNoAge;
  for (int64_t i = 1; i <= kItems; ++i) App::Instance().score(i) = 0;
  NewBtn().SetEnabled(false);
  CalculateBtn().SetEnabled(false);
  SexText().SetVisible(false);
  SexPopupMenu().SetVisible(false);
  SexPopupMenu().SetListIndex(-1);
  AgeText().SetVisible(false);
  AgePopupMenu().SetVisible(false);
  AgePopupMenu().SetListIndex(-1);
  NameFld().SetVisible(false);
  NameText().SetVisible(false);
  box().SetVisible(false);
  UpBtn().SetVisible(false);
  DownBtn().SetVisible(false);
  sitFld().SetVisible(false);
  qFld().SetVisible(false);
  UntickBoxes();
  for (int64_t k = 1; k <= kBoxCount; ++k) Box(k).SetVisible(false);
  NameFld().SetText("");
  // The field's change handler has stored the emptied name; storing it here
  // too keeps the previous pupil's name out of the next report even when the
  // field raised no change.
  App::Instance().name = "";
}

}  // namespace ovra
