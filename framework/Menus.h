#pragma once
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMainWindow;

namespace fw {

// A menu or a menu item. Top-level menus are items too; their caption is the
// menu's title.
class MenuItem {
 public:
  MenuItem();
  virtual ~MenuItem();
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  std::string Name;
  std::string Value;  // caption; "-" is a separator
  bool AutoEnabled = false;
  bool Visible = true;
  std::string Shortcut;  // "Cmd+Q"; Cmd is the platform's command modifier

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  void Append(std::unique_ptr<MenuItem> item);
  size_t Count() const { return items_.size(); }
  MenuItem& Item(size_t index) const { return *items_.at(index); }
  // A direct child by name, or nullptr.
  MenuItem* Child(const std::string& name) const;

  // The action every window's menu bar shows for this item.
  QAction* Action();

 private:
  std::vector<std::unique_ptr<MenuItem>> items_;
  bool enabled_ = true;
  QAction* action_ = nullptr;  // owned by the layer's action holder
};

// The framework's Quit item: it ends the program by itself.
class QuitMenuItem : public MenuItem {};
// Shown in the application menu, the first menu, titled with the program's name.
class AppleMenuItem : public MenuItem {};

class MenuBar {
 public:
  virtual ~MenuBar();
  void AddMenu(std::unique_ptr<MenuItem> menu);
  size_t Count() const { return menus_.size(); }
  MenuItem& Item(size_t index) const { return *menus_.at(index); }
  MenuItem* Child(const std::string& name) const;
  // Any menu or item of the bar by name, or nullptr.
  MenuItem* Find(const std::string& name) const;

 private:
  std::vector<std::unique_ptr<MenuItem>> menus_;
};

// The bar of the registered application object, or nullptr.
MenuBar* CurrentMenuBar();

// Builds a window's own menu bar from the model; all bars share the actions.
// A menu opened from a window's bar acts for that window even before the
// desktop has activated it, and opening it activates nothing: while it is
// open the enabling pass serves that window, and the choice made in it goes
// there. Once it has closed and its choice is delivered, or when the window
// closes, the menus act for the frontmost window again.
void InstallMenuBar(QMainWindow& window, const std::string& applicationMenuTitle);

// The enabling pass: disables every item that is not auto-enabled, enables
// the Quit item, runs the EnableMenuItems event of the window the menus act
// for, then enables the Edit items that window's focused text control can
// serve. It runs when a menu opens, when a window is activated, and before
// any key (one pressed in an open menu too) is matched against the shortcuts.
void RefreshMenus();

// The user chooses the item, in a menu or by its shortcut: its handler on the
// window the menus act for runs; when there is none or it returns false the
// layer's own handling goes on. Nothing acts while a handler yields.
void ChooseMenuItem(MenuItem& item);

}  // namespace fw
