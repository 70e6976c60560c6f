#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/Controls.h"
#include "framework/Errors.h"

class QWidget;

namespace fw {

class WindowWidget;

// A window's initial properties. The defaults are those of a plain document
// window, so each window names only what differs.
struct WindowProps {
  int64_t Width = 300;
  int64_t Height = 300;
  int64_t MinimumWidth = 64;
  int64_t MinimumHeight = 64;
  int64_t MaximumWidth = 32000;
  int64_t MaximumHeight = 32000;
  int64_t Type = 0;  // 0 document window, 2 plain box without a title bar
  std::string Title{};
  bool HasCloseButton = true;
  bool HasMinimizeButton = false;
  bool HasMaximizeButton = false;
  bool HasFullScreenButton = false;
  bool Resizeable = true;
  bool FullScreen = false;
  bool Visible = true;
  bool HasBackgroundColor = false;
  Color BackgroundColor{255, 255, 255};
  int64_t DefaultLocation = 0;
  bool MenuBarVisible = true;
  bool Composite = false;
  bool LiveResize = false;
};

// A window of the program. Each window class has one implicit instance,
// reached through ImplicitInstance<W>(): the open window, or a new one.
class Window {
 public:
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Makes the window visible, brings it to the front and activates it.
  void Show();
  void Hide();
  // Runs the Close event and removes the window for good.
  void Close();

  bool Visible() const;
  bool IsOpen() const { return open_; }
  std::string Title() const;
  int64_t Width() const;
  int64_t Height() const;
  const WindowProps& Props() const { return props_; }

  // Controls, by the name they were added under.
  Control* ControlByName(const std::string& name) const;
  template <typename C>
  C& ControlAs(const std::string& name) const {
    Control* control = ControlByName(name);
    if (control == nullptr) throw NilObjectException("no control named " + name);
    auto* typed = dynamic_cast<C*>(control);
    if (typed == nullptr) throw IllegalCastException("control " + name + " is of another kind");
    return *typed;
  }
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

  // Menu handlers, bound by menu-item name.
  using MenuHandler = std::function<bool()>;
  void AddMenuHandler(const std::string& itemName, MenuHandler handler);
  const MenuHandler* FindMenuHandler(const std::string& itemName) const;

  // Events the layer raises; the guarded dispatch runs them.
  virtual void Event_Open() {}
  virtual void Event_Close() {}
  virtual void Event_Activate() {}
  virtual void Event_EnableMenuItems() {}
  virtual bool Event_KeyDown(const std::string& key);
  virtual bool Event_MouseDown(int64_t x, int64_t y);

  QWidget* Widget() const;  // for the layer and tests

 protected:
  Window();

  // Construction steps, run once by the layer when the window is made.
  virtual void Layout() = 0;
  virtual void CreateControls() {}
  virtual void AddMenuHandlers(Window& built) { (void)built; }

  void ApplyProperties(const WindowProps& props);
  // Makes a control of the given kind, adds it under its name and returns it
  // as found again by that name. parentName names a containing control or is empty.
  Control& AddControl(ControlKind kind, const std::string& name, const std::string& parentName = "");

 private:
  friend class WindowRegistry;
  friend class WindowWidget;
  void Build();
  void Activate();
  void FinishTabOrder();

  WindowProps props_;
  std::unique_ptr<WindowWidget> widget_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::map<std::string, MenuHandler> menuHandlers_;
  bool open_ = false;
};

// Open windows, their front-to-back order and the implicit instances.
class WindowRegistry {
 public:
  static Window* Find(std::type_index type);
  static Window& Make(std::type_index type, const std::function<Window*()>& create);
  // Front-most open and visible window: the active one.
  static Window* Frontmost();
  static std::vector<Window*> OpenWindows();
  // Closed windows are deleted once the handler that closed them is done.
  static void CollectClosed();
  // Drops every window without raising events (shut-down, tests).
  static void DestroyAll();

 private:
  friend class Window;
  static void BringToFront(Window* window);
  static void Remove(Window* window);
  // Removes a closed window, activating the next one if it was active.
  static void Forget(Window* window);
  static void ActivateFrontmost();
};

template <typename W>
W& ImplicitInstance() {
  Window& window = WindowRegistry::Make(typeid(W), [] { return new W(); });
  auto* typed = dynamic_cast<W*>(&window);
  if (typed == nullptr) throw IllegalCastException("window of another class");
  return *typed;
}

template <typename W>
W* OpenInstance() {
  return dynamic_cast<W*>(WindowRegistry::Find(typeid(W)));
}

}  // namespace fw
