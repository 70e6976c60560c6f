/*
 * Test helpers that act on the program through real Qt widgets. Each action finds a control by
 * name, refuses it if it is hidden or disabled, sends mouse or key events with QTest, and then
 * pumps the event loop so the program's handlers run before the next step. ProgramTest starts the
 * app on scripted services and shuts it down around each test. The menu helpers open and choose by
 * mouse, access key or arrow keys, and match captions through Shown. DarkTheme swaps the palette
 * for its lifetime, and LookOf samples a control's pixels.
 */
#include "tests/support/Driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <cctype>
#include <map>

#include "app/Startup.h"

namespace testing_support {
namespace {

// A missing, hidden or disabled control adds a failure and returns null, so the caller sends
// nothing and the test goes on.
QWidget* UsableWidget(fw::Window& window, const std::string& control) {
  fw::Control* found = window.ControlByName(control);
  if (found == nullptr || found->Widget() == nullptr) {
    ADD_FAILURE() << "no control " << control;
    return nullptr;
  }
  QWidget* widget = found->Widget();
  if (!window.Visible() || !widget->isVisible() || !widget->isEnabled()) {
    ADD_FAILURE() << control << " cannot be used: it is hidden or disabled";
    return nullptr;
  }
  return widget;
}

// The text a menu or an item shows: its access key's marker dropped, "&&"
// one "&".
std::string Shown(const QAction& action) {
  const QString text = action.text();
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // "&File" becomes "File" and "&&" becomes "&". A lone '&' at the end is kept, since no
    // character follows it.
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown.toStdString();
}

QAction* ItemInMenu(QMenu& menu, const std::string& caption) {
  for (QAction* action : menu.actions())
    if (Shown(*action) == caption) return action;
  ADD_FAILURE() << "no item " << caption << " in the menu";
  return nullptr;
}

fw::MenuItem* Item(const std::string& name) {
  fw::MenuBar* bar = fw::CurrentMenuBar();
  fw::MenuItem* item = bar == nullptr ? nullptr : bar->Find(name);
  if (item == nullptr) ADD_FAILURE() << "no menu item " << name;
  return item;
}

}  // namespace

// The scripted services go in before startup so that startup uses them. The final pump lets work
// posted during startup finish before the test begins.
void ProgramTest::SetUp() {
  InstallScriptedServices();
  ovra::EarlyStartup();
  ovra::LateStartup();
  ProcessEvents();
}

void ProgramTest::TearDown() {
  ovra::ShutDown();
  ProcessEvents();
}

// A second pass handles events posted while the first pass ran.
void ProcessEvents() {
  QApplication::processEvents();
  QApplication::processEvents();
}

void PressButton(fw::Window& window, const std::string& control) {
  if (QWidget* widget = UsableWidget(window, control)) QTest::mouseClick(widget, Qt::LeftButton);
  ProcessEvents();
}

void ClickCheckBox(fw::Window& window, const std::string& control) {
  if (QWidget* widget = UsableWidget(window, control)) QTest::mouseClick(widget, Qt::LeftButton);
  ProcessEvents();
}

void ToggleCheckBoxByKey(fw::Window& window, const std::string& control) {
  if (QWidget* widget = UsableWidget(window, control)) {
    widget->setFocus(Qt::TabFocusReason);
    QTest::keyClick(widget, Qt::Key_Space);
  }
  ProcessEvents();
}

void PressBevelButton(fw::Window& window, const std::string& control) {
  if (QWidget* widget = UsableWidget(window, control)) QTest::mouseClick(widget, Qt::LeftButton);
  ProcessEvents();
}

void PickRow(fw::Window& window, const std::string& control, int64_t row) {
  if (auto* combo = qobject_cast<QComboBox*>(UsableWidget(window, control))) {
    // As choosing from the open list does.
    combo->setCurrentIndex(static_cast<int>(row));
    emit combo->activated(static_cast<int>(row));
  }
  ProcessEvents();
}

void TypeText(fw::Window& window, const std::string& control, const std::string& text) {
  if (QWidget* widget = UsableWidget(window, control)) {
    widget->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(widget, QString::fromStdString(text));
  }
  ProcessEvents();
}

void ClearText(fw::Window& window, const std::string& control) {
  if (QWidget* widget = UsableWidget(window, control)) {
    widget->setFocus(Qt::TabFocusReason);
    // Select all, then delete the selection.
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Backspace);
  }
  ProcessEvents();
}

void PressKeyIn(fw::Window& window, char key) {
  QTest::keyClick(window.Widget(), key);
  ProcessEvents();
}

void ClickIn(fw::Window& window, int x, int y) {
  // x and y are in the central widget's coordinates. The click goes to the deepest child at that
  // point, mapped into the child's own coordinates, or to the central widget if nothing is there.
  QWidget* central = qobject_cast<QMainWindow*>(window.Widget())->centralWidget();
  QWidget* hit = central->childAt(x, y);
  QPoint point(x, y);
  if (hit != nullptr) point = hit->mapFrom(central, point);
  QTest::mouseClick(hit != nullptr ? hit : central, Qt::LeftButton, Qt::NoModifier, point);
  ProcessEvents();
}

void CloseByTitleBar(fw::Window& window) {
  window.Widget()->close();
  ProcessEvents();
}

void ActivateByUser(fw::Window& window) {
  window.Widget()->raise();
  window.Widget()->activateWindow();
  ProcessEvents();
}

bool MenuEnabled(const std::string& itemName) {
  // Menus are refreshed first, so the enabled state matches the program's current state.
  fw::RefreshMenus();
  fw::MenuItem* item = Item(itemName);
  return item != nullptr && item->Enabled();
}

void ChooseMenu(const std::string& itemName) {
  if (!MenuEnabled(itemName)) {
    ADD_FAILURE() << "menu item " << itemName << " is disabled";
    return;
  }
  Item(itemName)->Action()->trigger();
  ProcessEvents();
}

void PressShortcut(char key) {
  fw::Window* front = fw::WindowRegistry::Frontmost();
  if (front == nullptr) {
    ADD_FAILURE() << "no window to press a shortcut in";
    return;
  }
  // To whatever holds the keyboard, as the user's keys go.
  front->Widget()->activateWindow();
  QTest::keyClick(static_cast<QWidget*>(nullptr), key, Qt::ControlModifier);
  ProcessEvents();
}

void AdvanceClock(int64_t ms) {
  Scripted().clock->Advance(ms);
  ProcessEvents();
}

QMenu* OpenMenuInBar(fw::Window& window, const std::string& title) {
  auto* bar = window.Widget()->findChild<QMenuBar*>();
  QAction* menu = nullptr;
  for (QAction* action : bar != nullptr ? bar->actions() : QList<QAction*>())
    if (Shown(*action) == title) menu = action;
  if (menu == nullptr) {
    ADD_FAILURE() << "no menu " << title << " in the window's bar";
    return nullptr;
  }
  // Clicks the middle of the menu's title. The check below makes sure the popup that opened is
  // this menu and no other.
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu).center());
  ProcessEvents();
  if (menu->menu() == nullptr || QApplication::activePopupWidget() != menu->menu()) {
    ADD_FAILURE() << "the menu " << title << " did not open";
    return nullptr;
  }
  return menu->menu();
}

bool EnabledInMenu(QMenu& menu, const std::string& caption) {
  QAction* item = ItemInMenu(menu, caption);
  return item != nullptr && item->isEnabled();
}

void ChooseInMenu(QMenu& menu, const std::string& caption, By by) {
  QAction* item = ItemInMenu(menu, caption);
  if (item == nullptr || !menu.isVisible()) {
    ADD_FAILURE() << "cannot choose " << caption << ": the menu is not open";
    return;
  }
  if (by == By::Mouse) {
    QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.actionGeometry(item).center());
  } else {
    // Each key goes through the shortcut matching first, as a user's does.
    for (qsizetype i = 0; i < menu.actions().size() && menu.activeAction() != item; ++i)
      QTest::keyClick(&menu, Qt::Key_Down);
    if (menu.activeAction() == item) {
      QTest::keyClick(&menu, Qt::Key_Return);
    } else {
      ADD_FAILURE() << "the keys do not reach " << caption;
      QTest::keyClick(&menu, Qt::Key_Escape);
    }
  }
  // Choosing an item closes the menu, so a menu that stays open means nothing acted. Escape closes
  // it so later steps are not blocked.
  if (menu.isVisible()) {
    ADD_FAILURE() << "the menu stayed open: " << caption << " did not act";
    QTest::keyClick(&menu, Qt::Key_Escape);
  }
  ProcessEvents();
}

namespace {

// A key as the user presses it: to the open menu, or else to the focus of the
// active window, through the shortcuts first.
void PressKey(Qt::Key key) { QTest::keyClick(static_cast<QWidget*>(nullptr), key); }

QMenu* MenuOpenedBy(const std::string& keys) {
  ProcessEvents();
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (menu == nullptr) ADD_FAILURE() << keys << " opened no menu";
  return menu;
}

}  // namespace

QMenu* OpenMenuByAccessKey(fw::Window& window, char letter) {
  window.Widget()->activateWindow();
  ProcessEvents();
  // Sent in lower case with Alt, as the key itself would be.
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  QTest::keyClick(static_cast<QWidget*>(nullptr), lower, Qt::AltModifier);
  return MenuOpenedBy(std::string("Alt+") + letter);
}

QMenu* OpenMenuByArrows(fw::Window& window, const std::string& title) {
  auto* bar = window.Widget()->findChild<QMenuBar*>();
  if (bar == nullptr) {
    ADD_FAILURE() << "the window has no menu bar";
    return nullptr;
  }
  window.Widget()->activateWindow();
  ProcessEvents();
  // A lone Alt makes the bar active on its first title. Each Right then moves one title, up to the
  // number of titles.
  PressKey(Qt::Key_Alt);  // pressed and released alone
  for (qsizetype i = 0; i < bar->actions().size(); ++i) {
    if (bar->activeAction() != nullptr && Shown(*bar->activeAction()) == title) break;
    PressKey(Qt::Key_Right);
  }
  if (bar->activeAction() == nullptr || Shown(*bar->activeAction()) != title) {
    ADD_FAILURE() << "Alt and the arrows do not reach the menu " << title;
    PressKey(Qt::Key_Escape);
    return nullptr;
  }
  PressKey(Qt::Key_Down);
  return MenuOpenedBy("Alt, the arrows and Down");
}

std::string MenuTitle(const QMenu& menu) { return Shown(*menu.menuAction()); }

// Unlike Shown, these are raw texts that keep their '&' markers. Each inner list starts with the
// menu's title, and separators appear as "-".
std::vector<std::vector<std::string>> MenuBarTexts(fw::Window& window) {
  std::vector<std::vector<std::string>> texts;
  auto* bar = window.Widget()->findChild<QMenuBar*>();
  if (bar == nullptr) ADD_FAILURE() << "the window has no menu bar";
  for (QAction* title : bar != nullptr ? bar->actions() : QList<QAction*>()) {
    texts.push_back({title->text().toStdString()});
    for (QAction* item : title->menu()->actions())
      texts.back().push_back(item->isSeparator() ? "-" : item->text().toStdString());
  }
  return texts;
}

void ChooseByAccessKey(QMenu& menu, char letter) {
  QTest::keyClick(&menu, letter);
  if (menu.isVisible()) {
    ADD_FAILURE() << "the menu stayed open: " << letter << " chose nothing";
    QTest::keyClick(&menu, Qt::Key_Escape);
  }
  ProcessEvents();
}

void OpenMenuAndDismiss(fw::Window& window, const std::string& title) {
  if (QMenu* menu = OpenMenuInBar(window, title)) QTest::keyClick(menu, Qt::Key_Escape);
  ProcessEvents();
}

namespace {
QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(40, 40, 40));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  dark.setColor(QPalette::Base, QColor(25, 25, 25));
  dark.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
  dark.setColor(QPalette::Text, QColor(230, 230, 230));
  dark.setColor(QPalette::Button, QColor(50, 50, 50));
  dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  dark.setColor(QPalette::Highlight, QColor(60, 100, 160));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  return dark;
}
}  // namespace

DarkTheme::DarkTheme() {
  // The dark palette applies to the whole application until the object is destroyed.
  QApplication::setPalette(DarkPalette());
  ProcessEvents();
}

DarkTheme::~DarkTheme() {
  // Resets to a default-built palette.
  QApplication::setPalette(QPalette());
  ProcessEvents();
}

// A control with no widget returns the default Look. Otherwise the ground is the most common pixel
// colour. hasDark and hasLight record whether any pixel's lightness is under 60 or over 200.
Look LookOf(const fw::Control& control) {
  Look look;
  if (control.Widget() == nullptr) return look;
  QImage image = control.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      QColor color(image.pixel(x, y));
      ++counts[image.pixel(x, y)];
      look.hasDark = look.hasDark || color.lightness() < 60;
      look.hasLight = look.hasLight || color.lightness() > 200;
    }
  }
  auto ground = std::max_element(counts.begin(), counts.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
  if (ground != counts.end()) look.groundLightness = QColor(ground->first).lightness();
  return look;
}

}  // namespace testing_support
