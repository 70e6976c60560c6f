#pragma once
#include "framework/Menus.h"

namespace ovra {

// The program's one menu bar, shared by every window.
class Menu : public fw::MenuBar {
 public:
  // The single instance, built on the first call.
  static Menu& Instance();
  // Drops the instance (start-up again in tests).
  static void Forget();

  virtual void Constructor();
  void Untitled0();
  void Untitled1();
  void Untitled2();
  void Untitled3();
  void Untitled4();

 private:
  Menu() = default;
  void BuildMenu(const char* menuName);
};

// The items the program's code sets, found afresh in the installed bar.
fw::MenuItem& FilePrint();
fw::MenuItem& ControlMenuItem();
fw::MenuItem& DescriptionMenuItem();
fw::MenuItem& AboutMenuItem();
fw::AppleMenuItem& AboutKEZ();

}  // namespace ovra
