#include "tests/support/Driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QTextEdit>

#include "app/Startup.h"

namespace testing_support {
namespace {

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

fw::MenuItem* Item(const std::string& name) {
  fw::MenuBar* bar = fw::CurrentMenuBar();
  fw::MenuItem* item = bar == nullptr ? nullptr : bar->Find(name);
  if (item == nullptr) ADD_FAILURE() << "no menu item " << name;
  return item;
}

}  // namespace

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

}  // namespace testing_support
