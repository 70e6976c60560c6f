#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "framework/QtParts.h"

namespace fw {
namespace {

bool IsMenu(const QWidget* widget) {
  return qobject_cast<const QMenuBar*>(widget) != nullptr || qobject_cast<const QMenu*>(widget) != nullptr;
}

// The control that last had the keyboard focus, menus aside, as the menu bars
// follow it.
QPointer<QWidget>& LastFocus() {
  static QPointer<QWidget> last;
  return last;
}

void NoteFocus(QWidget* now) {
  if (now != nullptr && !IsMenu(now)) LastFocus() = now;
}

bool CanTakeFocusBack(const QWidget* widget) {
  return widget != nullptr && widget->isVisible() && widget->isEnabled() &&
         QApplication::activePopupWidget() == nullptr && QApplication::activeModalWidget() == nullptr;
}

}  // namespace

FocusKeeper::FocusKeeper() : had_(QApplication::focusWidget()) {
  if (had_ == nullptr || IsMenu(had_)) had_ = LastFocus();
}

FocusKeeper::~FocusKeeper() {
  if (!CanTakeFocusBack(had_) || QApplication::focusWidget() == had_) return;
  had_->activateWindow();
  had_->setFocus(Qt::OtherFocusReason);
}

void WatchFocus(QWidget& bar) {
  // The bar's own connection, gone with it: whether a menu opened from the
  // keyboard knows its control depends on that bar alone, never on which
  // bar or menu came first.
  NoteFocus(QApplication::focusWidget());
  QObject::connect(qApp, &QApplication::focusChanged, &bar, [](QWidget*, QWidget* now) { NoteFocus(now); });
}

QWidget* FocusBeforeMenu(QWidget* window) {
  QWidget* focus = window->focusWidget();
  if (!IsMenu(focus)) return focus;
  QWidget* last = LastFocus();
  return last != nullptr && last->window() == window ? last : nullptr;
}

void RestoreFocusAfterMenu(QWidget* window, QWidget* had) {
  // Once the menu is gone: a menu dismissed with Esc leaves the window's focus
  // on its bar, where Copy has nothing to copy and typing goes nowhere.
  QTimer::singleShot(0, qApp, [window = QPointer<QWidget>(window), had = QPointer<QWidget>(had)] {
    if (window == nullptr) return;
    QWidget* now = window->focusWidget();
    if (now != nullptr && !IsMenu(now)) return;
    // A menu opened from the keyboard had the bar's focus already.
    QWidget* back = had != nullptr && !IsMenu(had) ? had.data() : LastFocus().data();
    if (!CanTakeFocusBack(back) || back->window() != window) return;
    back->setFocus(Qt::PopupFocusReason);
  });
}

}  // namespace fw
