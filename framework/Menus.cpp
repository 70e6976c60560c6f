#include "framework/Menus.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTextEdit>
#include <QTimer>

#include "framework/Application.h"
#include "framework/Dispatch.h"
#include "framework/EventLoop.h"
#include "framework/QtParts.h"
#include "framework/Window.h"

namespace fw {
namespace {

QObject& ActionHolder() {
  static QObject* holder = new QObject(qApp);
  return *holder;
}

QKeySequence ToKeySequence(const std::string& shortcut) {
  const std::string prefix = "Cmd+";
  if (shortcut.rfind(prefix, 0) != 0) return {};
  return QKeySequence(QStringLiteral("Ctrl+") + ToQt(shortcut.substr(prefix.size())));
}

template <typename F>
void ForEachItem(const MenuItem& menu, const F& visit) {
  for (size_t i = 0; i < menu.Count(); ++i) {
    visit(menu.Item(i));
    ForEachItem(menu.Item(i), visit);
  }
}

// The menu of a window's own bar that the user opened, and that window. It
// may be another window than the frontmost one: the desktop's activation of
// a window can come after its menu opened, or not at all while it is open.
// Both are guarded, for the window may be closed and deleted meanwhile.
struct BarMenu {
  QPointer<QMenu> menu;
  QPointer<QWidget> window;
  // The window's focus control as the menu opened: from the keyboard, the
  // one that had the focus before the bar took it.
  QPointer<QWidget> focus;
  bool open = false;  // false from aboutToHide on, while a choice may follow
};

BarMenu& LastBarMenu() {
  static BarMenu last;
  return last;
}

// The open window shown by this widget, or nullptr once it has closed.
Window* OpenWindowOf(const QWidget* widget) {
  if (widget == nullptr) return nullptr;
  for (Window* window : WindowRegistry::OpenWindows())
    if (window->Widget() == widget && window->IsOpen()) return window;
  return nullptr;
}

// The window whose bar holds the menu the user opened, while the menu is
// open and, for its choice, which comes after aboutToHide, until that is
// delivered; nullptr when there is none or the window has closed.
Window* BarMenuWindow(bool choosing) {
  const BarMenu& last = LastBarMenu();
  if (last.menu == nullptr || !(last.open || choosing)) return nullptr;
  return OpenWindowOf(last.window);
}

// The window the enabling pass serves.
Window* MenuWindow() {
  Window* owner = BarMenuWindow(false);
  return owner != nullptr ? owner : WindowRegistry::Frontmost();
}

// Once the menu is closed and its choice delivered, the menus act for the
// frontmost window again.
void ForgetClosedMenu(const QPointer<QMenu>& closed) {
  if (LastBarMenu().menu == closed && !LastBarMenu().open) LastBarMenu() = {};
}

// The control the Edit items serve: the one with the keyboard focus or, for a
// menu of a window's own bar, the one that window had focused as the menu
// opened. From the keyboard the bar has taken the focus by then, and a
// window the desktop has not activated yet has its focus still to come.
QWidget* ServedControl(const QPointer<QWidget>& barMenuFocus, bool ownBar) {
  return ownBar ? barMenuFocus.data() : QApplication::focusWidget();
}

// The control if it is a text control of the window, else nullptr.
QWidget* TextOf(const Window* window, QWidget* control) {
  if (window == nullptr || control == nullptr || control->window() != window->Widget()) return nullptr;
  if (qobject_cast<QTextEdit*>(control) || qobject_cast<QLineEdit*>(control)) return control;
  return nullptr;
}

void EnableEditItems(MenuBar& bar) {
  QWidget* focus = TextOf(MenuWindow(), ServedControl(LastBarMenu().focus, BarMenuWindow(false) != nullptr));
  if (focus == nullptr) return;
  bool selection = false;
  bool editable = false;
  bool undo = false;
  if (auto* area = qobject_cast<QTextEdit*>(focus)) {
    selection = area->textCursor().hasSelection();
    editable = !area->isReadOnly();
    undo = editable && area->document()->isUndoAvailable();
  } else if (auto* field = qobject_cast<QLineEdit*>(focus)) {
    selection = field->hasSelectedText();
    editable = !field->isReadOnly();
    undo = editable && field->isUndoAvailable();
  }
  auto enable = [&bar](const char* name, bool on) {
    if (MenuItem* item = bar.Find(name); item != nullptr && on) item->SetEnabled(true);
  };
  enable("EditCopy", selection);
  enable("EditCut", selection && editable);
  enable("EditPaste", editable);
  enable("EditUndo", undo);
}

// Copy, Cut, Paste and Undo on the text control the menus serve.
void StandardEdit(QWidget* focus, const std::string& name) {
  if (focus == nullptr) return;
  if (auto* area = qobject_cast<QTextEdit*>(focus)) {
    if (name == "EditCopy") area->copy();
    if (name == "EditCut") area->cut();
    if (name == "EditPaste") area->paste();
    if (name == "EditUndo") area->undo();
  } else if (auto* field = qobject_cast<QLineEdit*>(focus)) {
    if (name == "EditCopy") field->copy();
    if (name == "EditCut") field->cut();
    if (name == "EditPaste") {
      // Every line field of the layer is one of these.
      if (auto* ours = dynamic_cast<TextFieldWidget*>(field)) ours->Paste();
    }
    if (name == "EditUndo") field->undo();
  }
}

// The access keys of one level: the titles of a bar, or the items of a menu.
// Each caption gets its first letter that no earlier one of the level has,
// and shows its text literally all the same.
class AccessKeys {
 public:
  QString Caption(const std::string& caption) {
    const QString text = ToQt(caption);
    QString marked;
    bool keyed = false;
    for (QChar c : text) {
      if (!keyed && c.isLetter() && !used_.contains(c.toUpper())) {
        used_.insert(c.toUpper());
        marked += QLatin1Char('&');
        keyed = true;
      }
      if (c == QLatin1Char('&')) marked += c;
      marked += c;
    }
    return marked;
  }

 private:
  QSet<QChar> used_;  // as the toolkit matches them, in upper case
};

void AddItems(QMenu& target, MenuItem& menu, bool appleItems, AccessKeys& keys) {
  for (size_t i = 0; i < menu.Count(); ++i) {
    MenuItem& item = menu.Item(i);
    bool isApple = dynamic_cast<AppleMenuItem*>(&item) != nullptr;
    if (isApple != appleItems || !item.Visible) continue;
    if (item.Value == "-") {
      target.addSeparator();
    } else if (!item.Value.empty()) {  // an item without a caption is not shown
      // An item is shown in one menu only, so every bar gives it the same key.
      item.Action()->setText(keys.Caption(item.Value));
      target.addAction(item.Action());
    }
  }
}

}  // namespace

MenuItem::MenuItem() = default;
MenuItem::~MenuItem() { delete action_; }

void MenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (action_ != nullptr) action_->setEnabled(enabled);
}

void MenuItem::Append(std::unique_ptr<MenuItem> item) { items_.push_back(std::move(item)); }

MenuItem* MenuItem::Child(const std::string& name) const {
  for (const auto& item : items_)
    if (item->Name == name) return item.get();
  return nullptr;
}

QAction* MenuItem::Action() {
  if (action_ == nullptr) {
    action_ = new QAction(CaptionToQt(Value), &ActionHolder());
    action_->setShortcut(ToKeySequence(Shortcut));
    action_->setEnabled(enabled_);
    QObject::connect(action_, &QAction::triggered, [this] { ChooseMenuItem(*this); });
  }
  return action_;
}

MenuBar::~MenuBar() = default;

void MenuBar::AddMenu(std::unique_ptr<MenuItem> menu) { menus_.push_back(std::move(menu)); }

MenuItem* MenuBar::Child(const std::string& name) const {
  for (const auto& menu : menus_)
    if (menu->Name == name) return menu.get();
  return nullptr;
}

MenuItem* MenuBar::Find(const std::string& name) const {
  for (const auto& menu : menus_) {
    if (menu->Name == name) return menu.get();
    MenuItem* found = nullptr;
    ForEachItem(*menu, [&](MenuItem& item) {
      if (found == nullptr && item.Name == name) found = &item;
    });
    if (found != nullptr) return found;
  }
  return nullptr;
}

MenuBar* CurrentMenuBar() {
  Application* app = CurrentApplication();
  return app == nullptr ? nullptr : app->menuBar;
}

void InstallMenuBar(QMainWindow& window, const std::string& applicationMenuTitle) {
  MenuBar* bar = CurrentMenuBar();
  if (bar == nullptr) return;
  auto* qbar = new QMenuBar(&window);
  auto connectRefresh = [&window](QMenu* menu) {
    // The menu dies with the window's bar, so the window outlives these.
    QObject::connect(menu, &QMenu::aboutToShow, [menu, owner = &window] {
      LastBarMenu() = {menu, owner, FocusBeforeMenu(owner), true};
      RefreshMenus();
    });
    QObject::connect(menu, &QMenu::aboutToHide, [menu, owner = &window] {
      BarMenu& last = LastBarMenu();
      const bool ours = last.menu == menu;
      if (ours) last.open = false;
      RestoreFocusAfterMenu(owner, ours ? last.focus.data() : nullptr);
      QTimer::singleShot(0, qApp, [closed = QPointer<QMenu>(menu)] { ForgetClosedMenu(closed); });
    });
  };
  WatchFocus(*qbar);
  AccessKeys titleKeys;
  auto* appMenu = new QMenu(qbar);
  AccessKeys appItemKeys;
  for (size_t m = 0; m < bar->Count(); ++m) AddItems(*appMenu, bar->Item(m), true, appItemKeys);
  if (!appMenu->isEmpty()) {
    appMenu->setTitle(titleKeys.Caption(applicationMenuTitle));
    qbar->addMenu(appMenu);
    connectRefresh(appMenu);
  } else {
    delete appMenu;
  }
  for (size_t m = 0; m < bar->Count(); ++m) {
    MenuItem& menu = bar->Item(m);
    if (!menu.Visible) continue;
    auto* qmenu = new QMenu(qbar);
    AccessKeys itemKeys;
    AddItems(*qmenu, menu, false, itemKeys);
    // A menu with no title and no items is not shown.
    if (menu.Value.empty() && qmenu->isEmpty()) {
      delete qmenu;
      continue;
    }
    qmenu->setTitle(titleKeys.Caption(menu.Value));
    qbar->addMenu(qmenu);
    connectRefresh(qmenu);
  }
  window.setMenuBar(qbar);
}

void RefreshMenus() {
  MenuBar* bar = CurrentMenuBar();
  if (bar == nullptr) return;
  for (size_t m = 0; m < bar->Count(); ++m)
    ForEachItem(bar->Item(m), [](MenuItem& item) {
      if (dynamic_cast<QuitMenuItem*>(&item) != nullptr)
        item.SetEnabled(true);
      else if (!item.AutoEnabled)
        item.SetEnabled(false);
    });
  if (Window* target = MenuWindow()) RunGuarded([target] { target->Event_EnableMenuItems(); });
  EnableEditItems(*bar);  // the handler may have closed that window
}

void ChooseMenuItem(MenuItem& item) {
  if (HandlerYielding()) return;
  Window* owner = BarMenuWindow(true);
  Window* target = owner != nullptr ? owner : WindowRegistry::Frontmost();
  const QPointer<QWidget> targetWidget = target != nullptr ? target->Widget() : nullptr;
  const QPointer<QWidget> barMenuFocus = LastBarMenu().focus;
  // A closed menu's claim ends with its choice: what the handler shows or
  // activates has the menus from then on.
  if (!LastBarMenu().open) LastBarMenu() = {};
  bool handled = false;
  if (target != nullptr)
    if (const Window::MenuHandler* handler = target->FindMenuHandler(item.Name)) {
      ActingFor acting(target);
      handled = RunGuarded(*handler, true);
    }
  if (handled) return;
  if (dynamic_cast<QuitMenuItem*>(&item) != nullptr) {
    Quit(0);
    return;
  }
  StandardEdit(TextOf(OpenWindowOf(targetWidget), ServedControl(barMenuFocus, owner != nullptr)), item.Name);
}

}  // namespace fw
