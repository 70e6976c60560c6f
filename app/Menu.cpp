/*
 * Builds the one menu bar from two constant tables, one of top menus and one of items, and hands
 * out typed references to the items that other code sets. Instance creates the bar lazily and runs
 * Constructor, which builds each top menu in bar order through BuildMenu. Each item is made by its
 * class, captioned and appended to its top menu, found by name. The item lookups search the
 * application object's installed bar rather than the instance. They throw when the bar or the item
 * is missing, or when the item is of another class.
 */
#include "app/Menu.h"

#include <memory>

#include "app/App.h"
#include "framework/Errors.h"

namespace ovra {
namespace {

// Chooses the class MakeItem creates: Quit and AppleMenu map to the layer's special classes, and
// Plain maps to the base class.
enum class ItemClass { Plain, Quit, AppleMenu };

struct TopMenu {
  const char* name;
  const char* caption;
};

// In the order of the bar.
constexpr TopMenu kMenus[] = {
    {"UntitledMenu3", ""},    {"UntitledMenu2", "File"}, {"UntitledMenu0", "Edit"},
    {"WindowMenu", "Window"}, {"UntitledMenu4", ""},
};

struct ItemRow {
  const char* menu;
  const char* name;
  ItemClass itemClass;
  const char* caption;
  const char* shortcut;  // nullptr: not set at all
  bool autoEnabled;
};

// Every row must name a top menu that BuildMenu adds before its items, or BuildMenu throws. Rows
// keep their order within each menu.
constexpr ItemRow kItems[] = {
    {"UntitledMenu2", "FilePrint", ItemClass::Plain, "Print", "", false},
    {"UntitledMenu2", "FileQuit", ItemClass::Quit, "Quit", "Cmd+Q", true},
    {"UntitledMenu2", "UntitledMenu8", ItemClass::Plain, "", "", false},
    {"UntitledMenu0", "EditUndo", ItemClass::Plain, "Undo", "Cmd+Z", false},
    {"UntitledMenu0", "UntitledMenu1", ItemClass::Plain, "-", nullptr, false},
    {"UntitledMenu0", "EditCut", ItemClass::Plain, "Cut", "Cmd+X", false},
    {"UntitledMenu0", "EditCopy", ItemClass::Plain, "Copy", "Cmd+C", false},
    {"UntitledMenu0", "EditPaste", ItemClass::Plain, "Paste", "Cmd+V", false},
    {"UntitledMenu0", "EditClear", ItemClass::Plain, "", "", false},
    {"UntitledMenu0", "UntitledMenu7", ItemClass::Plain, "", "", false},
    {"WindowMenu", "ControlMenuItem", ItemClass::Plain, "Control", "", false},
    {"WindowMenu", "DescriptionMenuItem", ItemClass::Plain, "Description", "", false},
    {"WindowMenu", "AboutMenuItem", ItemClass::Plain, "About OVRA Zorevodav", "", false},
    {"WindowMenu", "UntitledMenu6", ItemClass::Plain, "", "", false},
    {"WindowMenu", "AboutKEZ", ItemClass::AppleMenu, "About OVRA Zorevodav", "", false},
    {"WindowMenu", "UntitledMenu5", ItemClass::AppleMenu, "", "", false},
};

std::unique_ptr<fw::MenuItem> MakeItem(ItemClass itemClass) {
  switch (itemClass) {
    case ItemClass::Quit:
      return std::make_unique<fw::QuitMenuItem>();
    case ItemClass::AppleMenu:
      return std::make_unique<fw::AppleMenuItem>();
    case ItemClass::Plain:
      break;
  }
  // Plain falls through to here, as would any value outside the enum.
  return std::make_unique<fw::MenuItem>();
}

// Never destroyed: when a lost display ends the program with exit(), its
// actions must not be deleted after the toolkit's globals are gone. Shut-down
// empties it.
std::unique_ptr<Menu>& Slot() {
  static auto* instance = new std::unique_ptr<Menu>;
  return *instance;
}

// Searches afresh on every call, so the result follows whatever bar the application object
// currently holds.
template <typename T>
T& FindItem(const char* name) {
  fw::MenuBar* bar = App::Instance().menuBar;
  if (bar == nullptr) throw fw::NilObjectException("no menu bar is installed");
  fw::MenuItem* item = bar->Find(name);
  if (item == nullptr) throw fw::NilObjectException(std::string("no menu item named ") + name);
  auto* typed = dynamic_cast<T*>(item);
  if (typed == nullptr)
    throw fw::IllegalCastException(std::string("menu item ") + name + " is of another class");
  return *typed;
}

}  // namespace

Menu& Menu::Instance() {
  auto& slot = Slot();
  if (!slot) {
    // Stored only after Constructor succeeds, so a throw while building leaves the slot empty and
    // the next call tries again.
    std::unique_ptr<Menu> made(new Menu());
    made->Constructor();
    slot = std::move(made);
  }
  return *slot;
}

void Menu::Forget() { Slot().reset(); }

void Menu::Constructor() {
  Untitled0();
  Untitled1();
  Untitled2();
  Untitled3();
  Untitled4();
}

void Menu::Untitled0() { BuildMenu("UntitledMenu3"); }
void Menu::Untitled1() { BuildMenu("UntitledMenu2"); }
void Menu::Untitled2() { BuildMenu("UntitledMenu0"); }
void Menu::Untitled3() { BuildMenu("WindowMenu"); }
void Menu::Untitled4() { BuildMenu("UntitledMenu4"); }

void Menu::BuildMenu(const char* menuName) {
  for (const TopMenu& top : kMenus) {
    // Each name appears once in kMenus, so each call adds exactly one top menu, before any of its
    // items.
    if (std::string(top.name) != menuName) continue;
    auto menu = std::make_unique<fw::MenuItem>();
    menu->Name = top.name;
    menu->AutoEnabled = false;
    menu->Value = top.caption;
    menu->Visible = true;
    menu->Shortcut = "";
    AddMenu(std::move(menu));
  }
  for (const ItemRow& row : kItems) {
    if (std::string(row.menu) != menuName) continue;
    auto item = MakeItem(row.itemClass);
    item->Name = row.name;
    item->AutoEnabled = row.autoEnabled;
    item->Value = row.caption;
    item->Visible = true;
    // A null shortcut leaves whatever the new item holds, while an empty string sets it empty.
    if (row.shortcut != nullptr) item->Shortcut = row.shortcut;
    // The row's menu equals menuName here, so this finds the top menu added above.
    fw::MenuItem* menu = Child(row.menu);
    if (menu == nullptr) throw fw::NilObjectException(std::string("no menu named ") + row.menu);
    menu->Append(std::move(item));
  }
}

// Each accessor throws from FindItem rather than returning null.
fw::MenuItem& FilePrint() { return FindItem<fw::MenuItem>("FilePrint"); }
fw::MenuItem& ControlMenuItem() { return FindItem<fw::MenuItem>("ControlMenuItem"); }
fw::MenuItem& DescriptionMenuItem() { return FindItem<fw::MenuItem>("DescriptionMenuItem"); }
fw::MenuItem& AboutMenuItem() { return FindItem<fw::MenuItem>("AboutMenuItem"); }
fw::AppleMenuItem& AboutKEZ() { return FindItem<fw::AppleMenuItem>("AboutKEZ"); }

}  // namespace ovra
