#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "framework/Window.h"

namespace ovra {

// The rating window: the case is entered here. Created once, on the hand-over
// from the about window; closing it ends the program. The case lives in the
// application object and the view in the controls; the window itself keeps
// only the case the open report was written from.
class ControlWnd : public fw::Window {
 public:
  ControlWnd() = default;
  static ControlWnd& Instance() { return fw::ImplicitInstance<ControlWnd>(); }

  // The controls, looked up by name on every call, in the order they are made.
  fw::Rectangle& box() const { return ControlAs<fw::Rectangle>("box"); }
  fw::TextField& sitFld() const { return ControlAs<fw::TextField>("sitFld"); }
  fw::TextField& qFld() const { return ControlAs<fw::TextField>("qFld"); }
  fw::CheckBox& CheckBox1() const { return ControlAs<fw::CheckBox>("CheckBox1"); }
  fw::CheckBox& CheckBox2() const { return ControlAs<fw::CheckBox>("CheckBox2"); }
  fw::CheckBox& CheckBox3() const { return ControlAs<fw::CheckBox>("CheckBox3"); }
  fw::CheckBox& CheckBox4() const { return ControlAs<fw::CheckBox>("CheckBox4"); }
  fw::CheckBox& CheckBox5() const { return ControlAs<fw::CheckBox>("CheckBox5"); }
  fw::CheckBox& CheckBox6() const { return ControlAs<fw::CheckBox>("CheckBox6"); }
  fw::CheckBox& CheckBox7() const { return ControlAs<fw::CheckBox>("CheckBox7"); }
  fw::CheckBox& CheckBox8() const { return ControlAs<fw::CheckBox>("CheckBox8"); }
  fw::Canvas& KEZtitle() const { return ControlAs<fw::Canvas>("KEZtitle"); }
  fw::PushButton& EnterBtn() const { return ControlAs<fw::PushButton>("EnterBtn"); }
  fw::PushButton& NewBtn() const { return ControlAs<fw::PushButton>("NewBtn"); }
  fw::PushButton& CalculateBtn() const { return ControlAs<fw::PushButton>("CalculateBtn"); }
  fw::Label& copyright() const { return ControlAs<fw::Label>("copyright"); }
  fw::Label& total() const { return ControlAs<fw::Label>("total"); }
  fw::Rectangle& Rectangle1() const { return ControlAs<fw::Rectangle>("Rectangle1"); }
  fw::Label& SexText() const { return ControlAs<fw::Label>("SexText"); }
  fw::PopupMenu& SexPopupMenu() const { return ControlAs<fw::PopupMenu>("SexPopupMenu"); }
  fw::PopupMenu& AgePopupMenu() const { return ControlAs<fw::PopupMenu>("AgePopupMenu"); }
  fw::Label& AgeText() const { return ControlAs<fw::Label>("AgeText"); }
  fw::BevelButton& UpBtn() const { return ControlAs<fw::BevelButton>("UpBtn"); }
  fw::BevelButton& DownBtn() const { return ControlAs<fw::BevelButton>("DownBtn"); }
  fw::TextField& NameFld() const { return ControlAs<fw::TextField>("NameFld"); }
  fw::Label& NameText() const { return ControlAs<fw::Label>("NameText"); }
  fw::PushButton& PCbtn() const { return ControlAs<fw::PushButton>("PCbtn"); }
  fw::Canvas& stopCanvas() const { return ControlAs<fw::Canvas>("stopCanvas"); }

  // Marks: box K records item qpoint(p, 1) + K - 1.
  bool CheckBox1_MouseDown(fw::CheckBox&, int64_t, int64_t) { return RecordMark(1); }
  bool CheckBox2_MouseDown(fw::CheckBox&, int64_t, int64_t) { return RecordMark(2); }
  bool CheckBox3_MouseDown(fw::CheckBox&, int64_t, int64_t) { return RecordMark(3); }
  bool CheckBox4_MouseDown(fw::CheckBox&, int64_t, int64_t) { return RecordMark(4); }
  bool CheckBox5_MouseDown(fw::CheckBox&, int64_t, int64_t) { return RecordMark(5); }
  bool CheckBox6_MouseDown(fw::CheckBox&, int64_t, int64_t) { return RecordMark(6); }
  bool CheckBox7_MouseDown(fw::CheckBox&, int64_t, int64_t) { return RecordMark(7); }
  bool CheckBox8_MouseDown(fw::CheckBox&, int64_t, int64_t) { return RecordMark(8); }
  void EnterBtn_Action(fw::PushButton& button);
  void NewBtn_Action(fw::PushButton& button);
  void CalculateBtn_Action(fw::PushButton& button);
  void SexPopupMenu_Open(fw::PopupMenu& menu);
  void SexPopupMenu_Change(fw::PopupMenu& menu);
  void AgePopupMenu_Open(fw::PopupMenu& menu);
  void AgePopupMenu_Change(fw::PopupMenu& menu);
  bool UpBtn_MouseDown(fw::BevelButton& button, int64_t x, int64_t y);
  bool DownBtn_MouseDown(fw::BevelButton& button, int64_t x, int64_t y);
  void NameFld_TextChange(fw::TextField& field);
  void PCbtn_Action(fw::PushButton& button);

  void Event_Open() override;
  void Event_Activate() override;
  void Event_Close() override;
  void Event_EnableMenuItems() override;
  bool DescriptionMenuItem_Action();
  bool AboutMenuItem_Action();
  bool AboutKEZ_Action();

  // Puts situation p on screen; the caller has unticked the eight boxes.
  void display();

 protected:
  void Layout() override;
  void CreateControls() override { CreateControls0(); }
  void CreateControls0();
  void AddMenuHandlers(fw::Window& built) override;

 private:
  static constexpr int64_t kBoxCount = 8;
  static constexpr int64_t kItemCount = 156;

  // What a report is written from, to tell whether the open report still
  // describes the case entered.
  struct ReportedCase {
    int64_t sex = 0;
    int64_t age = 0;
    std::string name;
    std::array<int64_t, kItemCount> marks{};
    bool operator==(const ReportedCase&) const = default;
  };
  static ReportedCase CurrentCase();

  ReportedCase reported_;

  fw::CheckBox& Box(int64_t k) const;  // CheckBox1 .. CheckBox8
  void UntickBoxes() const;
  bool RecordMark(int64_t k) const;
};

}  // namespace ovra
